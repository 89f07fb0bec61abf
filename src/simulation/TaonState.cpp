/*
 * Refreshes a taon's working copies from its committed values and compares two whole states bit by
 * bit. The comparison goes through the per-taon arrays, then the values listed in kDocumentValues,
 * then the remaining members, and stops at the first difference.
 */
#include "TaonState.h"

#include "DocumentValues.h"

namespace velmora {

void TaonState::SyncWorkingCopies(int i) {
  DisplayX[i] = CoordX[i];
  NextX[i] = CoordX[i];
  DisplayY[i] = CoordY[i];
  NextY[i] = CoordY[i];
  DisplayZ[i] = CoordZ[i];
  NextZ[i] = CoordZ[i];
  NextVeloX[i] = VeloX[i];
  NextVeloY[i] = VeloY[i];
  NextVeloZ[i] = VeloZ[i];
}

}  // namespace velmora

namespace velmora {
namespace {

bool SameArray(const TaonArray<Extended>& a, const TaonArray<Extended>& b) {
  for (int i = 1; i <= kMaxTaons; ++i)
    if (!SameBits(a[i], b[i])) return false;
  return true;
}

}  // namespace

bool IdenticalBits(const TaonState& a, const TaonState& b) {
  // Member pointers let one loop compare all these arrays; an array added to TaonState must be
  // listed here too, or differences in it go unnoticed.
  const TaonArray<Extended> TaonState::*arrays[] = {
      &TaonState::CoordX,    &TaonState::CoordY,    &TaonState::CoordZ,   &TaonState::VeloX,
      &TaonState::VeloY,     &TaonState::VeloZ,     &TaonState::NextX,    &TaonState::NextY,
      &TaonState::NextZ,     &TaonState::NextVeloX, &TaonState::NextVeloY, &TaonState::NextVeloZ,
      &TaonState::DisplayX,  &TaonState::DisplayY,  &TaonState::DisplayZ};
  for (auto member : arrays)
    if (!SameArray(a.*member, b.*member)) return false;
  for (const auto& value : kDocumentValues)
    if (!SameBits(a.*value.member, b.*value.member)) return false;
  // Present is compared by byte, so 1 and 2 differ although both mean present.
  return a.TaonCount == b.TaonCount && a.Present == b.Present && a.Stopped == b.Stopped &&
         a.StepCount == b.StepCount && a.ShowTime == b.ShowTime;
}

}  // namespace velmora
