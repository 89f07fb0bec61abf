#include "ForceLaw.h"

namespace velmora {

namespace {

// The reference evaluation runs checked throughout: the first operation that
// faults is the one reported. It starts from clear flags, so nothing left
// over from unchecked code is mistaken for a fault of its own.
Extended CheckedForce(const TaonState& st, const ForceSwitches& sw, int k, Axis axis) {
  x87::ClearFlags();
  return Value(Force<Checked>(st, sw, k, axis));
}

}  // namespace

Extended ForceX(const TaonState& st, const ForceSwitches& sw, int k) {
  return CheckedForce(st, sw, k, Axis::X);
}
Extended ForceY(const TaonState& st, const ForceSwitches& sw, int k) {
  return CheckedForce(st, sw, k, Axis::Y);
}
Extended ForceZ(const TaonState& st, const ForceSwitches& sw, int k) {
  return CheckedForce(st, sw, k, Axis::Z);
}

}  // namespace velmora
