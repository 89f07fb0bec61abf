#pragma once
// A floating-point fault ends the running computation with the system's
// message for the first faulting operation.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

inline constexpr const char* kInvalidOperationText = "Invalid floating point operation";
inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kOverflowText = "Floating point overflow";

class FloatingPointFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Prepares the calling thread: the control word of the system, flags clear.
// Called at start-up and first thing in every worker thread.
void InitFloatingPoint();

// Throws the fault named by the raised flags, if any, after clearing them.
// Precedence for one instruction that raised several: invalid, division by
// zero, overflow.
void RaiseIfFaulted();

// Same as RaiseIfFaulted for a status word already read.
[[noreturn]] void RaiseFault(std::uint16_t statusWord);

}  // namespace velmora
