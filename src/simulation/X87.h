#pragma once
// The processor's own extended-precision primitives and its status flags.
//
// Every block is `asm volatile`, so that no operation that may raise a fault
// is removed as dead code or moved across a flag test. Blocks that push
// temporaries onto the x87 stack declare the borrowed slots as clobbered;
// otherwise values GCC keeps there would be overwritten.

#include <cstdint>

#include "Extended.h"

namespace velmora::x87 {

// Status word exception flags.
constexpr std::uint16_t kInvalid = 0x01;
constexpr std::uint16_t kZeroDivide = 0x04;
constexpr std::uint16_t kOverflow = 0x08;
// The three flags that end a computation; denormal, underflow and inexact
// results are ordinary results.
constexpr std::uint16_t kFaultFlags = kInvalid | kZeroDivide | kOverflow;
// Condition code C2: set by FSIN/FCOS when the argument is out of range.
constexpr std::uint16_t kC2 = 0x0400;

// 64-bit precision, round to nearest, every exception masked in hardware:
// faults are detected by reading the flags, never by traps.
constexpr std::uint16_t kControlWord = 0x037F;

inline void SetControlWord() {
  std::uint16_t cw = kControlWord;
  asm volatile("fldcw %0" : : "m"(cw) : "memory");
}

inline std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}

// The "memory" clobber makes every result already stored to memory complete
// before the flags are read.
inline std::uint16_t StatusWord() {
  std::uint16_t sw;
  asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
  return sw;
}

inline void ClearFlags() { asm volatile("fnclex" : : : "memory"); }

// Forces `x` to be computed at this point of the instruction stream, so a
// following flag test sees the flags of the operation that produced it.
inline Extended Pin(Extended x) {
  asm volatile("" : "+t"(x));
  return x;
}

// Natural logarithm: FLDLN2; FYL2X. ln 0 raises division by zero, a negative
// argument raises invalid operation.
inline Extended Ln(Extended x) {
  Extended r;
  asm volatile(
      "fldln2\n\t"
      "fxch %%st(1)\n\t"
      "fyl2x"
      : "=t"(r)
      : "0"(x)
      : "st(1)");
  return r;
}

// First half of exp: t := x * log2(e). A huge x overflows here.
inline Extended ExpScaled(Extended x) {
  Extended r;
  asm volatile(
      "fldl2e\n\t"
      "fmulp"
      : "=t"(r)
      : "0"(x)
      : "st(1)");
  return r;
}

// Second half of exp: 2^t as 2^(t - n) * 2^n with n = round(t).
inline Extended ExpOfScaled(Extended t) {
  Extended r;
  asm volatile(
      "fld %%st(0)\n\t"
      "frndint\n\t"
      "fxch %%st(1)\n\t"
      "fsub %%st(1), %%st\n\t"
      "f2xm1\n\t"
      "fld1\n\t"
      "faddp\n\t"
      "fscale\n\t"
      "fstp %%st(1)"
      : "=t"(r)
      : "0"(t)
      : "st(1)", "st(2)");
  return r;
}

inline Extended Exp(Extended x) { return ExpOfScaled(ExpScaled(x)); }

inline Extended Sqrt(Extended x) {
  Extended r;
  asm volatile("fsqrt" : "=t"(r) : "0"(x));
  return r;
}

// FSIN/FCOS leave an argument of magnitude 2^63 or more unchanged and set
// C2; such an argument gives 0.
inline Extended Sin(Extended x) {
  Extended r;
  std::uint16_t sw;
  asm volatile("fsin\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(x));
  return (sw & kC2) ? 0.0L : r;
}

inline Extended Cos(Extended x) {
  Extended r;
  std::uint16_t sw;
  asm volatile("fcos\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(x));
  return (sw & kC2) ? 0.0L : r;
}

// Rounds with the control word's mode (to nearest, halves to even). A value
// outside the 64-bit range raises invalid operation and stores the
// integer indefinite.
inline std::int64_t RoundToInt64(Extended x) {
  std::int64_t r;
  asm volatile("fistpll %0" : "=m"(r) : "t"(x) : "st", "memory");
  return r;
}

}  // namespace velmora::x87
