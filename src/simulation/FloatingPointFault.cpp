/*
 * Turns raised x87 flags into a FloatingPointFault with a fixed message.
 */
#include "FloatingPointFault.h"

#include "X87.h"

namespace velmora {

void InitFloatingPoint() {
  x87::SetControlWord();
  x87::ClearFlags();
}

void RaiseFault(std::uint16_t statusWord) {
  // Cleared before the throw, or the next check would report this fault again.
  x87::ClearFlags();
  if (statusWord & x87::kInvalid) throw FloatingPointFault(kInvalidOperationText);
  if (statusWord & x87::kZeroDivide) throw FloatingPointFault(kZeroDivideText);
  throw FloatingPointFault(kOverflowText);
}

void RaiseIfFaulted() {
  const std::uint16_t sw = x87::StatusWord();
  if (sw & x87::kFaultFlags) RaiseFault(sw);
}

}  // namespace velmora
