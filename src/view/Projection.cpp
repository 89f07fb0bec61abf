#include "Projection.h"

namespace velmora {
namespace {

// (m1 * x + m2 * y) + m3 * z, evaluated in this order so the first faulting
// operation is the one reported.
Checked Row(Extended m1, Extended m2, Extended m3, Checked x, Checked y, Checked z) {
  const Checked first = Checked(m1) * x;
  const Checked second = Checked(m2) * y;
  const Checked pair = first + second;
  const Checked third = Checked(m3) * z;
  return pair + third;
}

}  // namespace

RotatedPoint RotatePoint(const ViewState& v, Extended x, Extended y, Extended z) {
  const Checked rx = Row(v.RotM11, v.RotM12, v.RotM13, x, y, z);
  const Checked ry = Row(v.RotM21, v.RotM22, v.RotM23, x, y, z);
  const Checked rz = Row(v.RotM31, v.RotM32, v.RotM33, x, y, z);
  return {Value(rx), Value(ry), Value(rz)};
}

void ProjectPoint(ViewState& v, int i, const RotatedPoint& p) {
  const Checked hx = Checked(p.X) * Checked(v.Scale) / 2;
  const Checked hz = Checked(p.Z) * Checked(v.Scale) / 2;
  const Checked sx = Checked(v.CenterX) + hx + Checked(v.PanX);
  const Checked sy = Checked(v.CenterY) + hz + Checked(v.PanY);
  const std::int64_t x = RoundToInt64(sx);
  const std::int64_t y = RoundToInt64(sy);
  v.ScreenX[i] = LowWord(x);
  v.ScreenY[i] = LowWord(y);
}

void ApplyCentreRule(ViewState& view, int outerWidth, int panelTop) {
  x87::ClearFlags();
  view.CenterX = LowWord(RoundToInt64(Checked(outerWidth) / 2));
  view.CenterY = LowWord(RoundToInt64(Checked(panelTop) / 2));
}

}  // namespace velmora
