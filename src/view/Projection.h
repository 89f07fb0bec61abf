#pragma once
// Rotating a display point by the current matrix and projecting it onto the
// screen: a parallel projection that drops the rotated y (the viewing
// direction), scales, pans and rounds to pixels. All in checked extended
// arithmetic: an overflow, or a rounded position outside the 64-bit range,
// throws FloatingPointFault. RotatePoint and ProjectPoint test the flags as
// they go and do not clear them: they are steps of a larger unit of work
// (the renderers), which clears the flags when it starts.

#include <cstdint>

#include "ViewState.h"
#include "simulation/Checked.h"

namespace velmora {

struct RotatedPoint {
  Extended X, Y, Z;
};

// (x', y', z') = matrix * (x, y, z), each row summed left to right; all three
// from the unrotated values.
RotatedPoint RotatePoint(const ViewState& view, Extended x, Extended y, Extended z);

// Writes ScreenX[i], ScreenY[i] for a rotated point: the nearest integer
// (halves to even) to (CenterX + x' * Scale / 2) + PanX and to
// (CenterY + z' * Scale / 2) + PanY, keeping the low 32 bits.
void ProjectPoint(ViewState& view, int i, const RotatedPoint& p);

struct ScreenPoint {
  std::int32_t x, y;
};

// RotatePoint and ProjectPoint without a single flag test: the very same
// operations in the same order, so the very same position. The flags its
// operations raise stay set, for the caller to test once for many points.
ScreenPoint ScreenPointUnchecked(const ViewState& view, Extended x, Extended y, Extended z);

// The low 32 bits of a rounded screen position.
inline std::int32_t LowWord(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// CenterX := round(outerWidth / 2), CenterY := round(panelTop / 2), halves to
// even. outerWidth is the main window's outer width (frame included),
// panelTop the top edge of the bottom panel: the height of the scene area.
void ApplyCentreRule(ViewState& view, int outerWidth, int panelTop);

}  // namespace velmora
