#pragma once
// A computation whose results are values, never faults: the x87 and the SSE
// exception flags are saved, cleared for it and put back as they were at
// the end, each unit's own, so an overflow to INF inside it neither reaches
// the caller's later fault tests nor hides a flag the caller had raised.

#include <cstdint>

namespace velmora {

class QuietFlags {
 public:
  QuietFlags() {
    x87_ = StatusFlags();
    asm volatile("stmxcsr %0" : "=m"(sse_) : : "memory");
    asm volatile("fnclex" : : : "memory");
    SetSseFlags(0);
  }
  ~QuietFlags() {
    SetStatusFlags(x87_);
    SetSseFlags(sse_ & kFlagBits);
  }
  QuietFlags(const QuietFlags&) = delete;
  QuietFlags& operator=(const QuietFlags&) = delete;

 private:
  // The six exception flags, in the same low bits of both units.
  static constexpr std::uint32_t kFlagBits = 0x3F;

  // The x87 environment as FNSTENV stores it.
  struct Environment {
    std::uint32_t control, status, tag, rest[4];
  };

  static std::uint16_t StatusFlags() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return static_cast<std::uint16_t>(sw & kFlagBits);
  }
  // Only the flags change: the control and tag words stay the current ones
  // (the registers in use stay in use). FNSTENV masks every exception, and
  // FLDENV brings the control word back.
  static void SetStatusFlags(std::uint16_t flags) {
    Environment env;
    asm volatile("fnstenv %0" : "=m"(env) : : "memory");
    env.status = (env.status & ~kFlagBits) | flags;
    asm volatile("fldenv %0" : : "m"(env) : "memory");
  }
  static void SetSseFlags(std::uint32_t flags) {
    std::uint32_t csr;
    asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
    csr = (csr & ~kFlagBits) | flags;
    asm volatile("ldmxcsr %0" : : "m"(csr) : "memory");
  }

  std::uint16_t x87_ = 0;
  std::uint32_t sse_ = 0;
};

}  // namespace velmora
