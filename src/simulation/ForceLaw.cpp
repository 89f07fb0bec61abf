#include "ForceLaw.h"

namespace velmora {

// The reference evaluation runs checked throughout: the first operation that
// faults is the one reported.
Extended ForceX(const TaonState& st, const ForceSwitches& sw, int k) {
  return Value(Force<Checked>(st, sw, k, Axis::X));
}
Extended ForceY(const TaonState& st, const ForceSwitches& sw, int k) {
  return Value(Force<Checked>(st, sw, k, Axis::Y));
}
Extended ForceZ(const TaonState& st, const ForceSwitches& sw, int k) {
  return Value(Force<Checked>(st, sw, k, Axis::Z));
}

}  // namespace velmora
