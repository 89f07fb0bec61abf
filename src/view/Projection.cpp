#include "Projection.h"

namespace velmora {
namespace {

// The formulas once, over the real type: with Checked every operation tests
// the flags, with Extended none does; both perform the very same operations
// in the same order.

// (m1 * x + m2 * y) + m3 * z, evaluated in this order so the first faulting
// operation is the one reported.
template <class Real>
Real Row(Extended m1, Extended m2, Extended m3, Real x, Real y, Real z) {
  const Real first = Real(m1) * x;
  const Real second = Real(m2) * y;
  const Real pair = first + second;
  const Real third = Real(m3) * z;
  return pair + third;
}

template <class Real>
RotatedPoint Rotate(const ViewState& v, Extended x, Extended y, Extended z) {
  const Real rx = Row<Real>(v.RotM11, v.RotM12, v.RotM13, x, y, z);
  const Real ry = Row<Real>(v.RotM21, v.RotM22, v.RotM23, x, y, z);
  const Real rz = Row<Real>(v.RotM31, v.RotM32, v.RotM33, x, y, z);
  return {Value(rx), Value(ry), Value(rz)};
}

template <class Real>
ScreenPoint Project(const ViewState& v, const RotatedPoint& p) {
  const Real hx = Real(p.X) * Real(v.Scale) / Real(2);
  const Real hz = Real(p.Z) * Real(v.Scale) / Real(2);
  const Real sx = Real(v.CenterX) + hx + Real(v.PanX);
  const Real sy = Real(v.CenterY) + hz + Real(v.PanY);
  const std::int64_t x = RoundToInt64(sx);
  const std::int64_t y = RoundToInt64(sy);
  return {LowWord(x), LowWord(y)};
}

}  // namespace

RotatedPoint RotatePoint(const ViewState& v, Extended x, Extended y, Extended z) {
  return Rotate<Checked>(v, x, y, z);
}

void ProjectPoint(ViewState& v, int i, const RotatedPoint& p) {
  const ScreenPoint s = Project<Checked>(v, p);
  v.ScreenX[i] = s.x;
  v.ScreenY[i] = s.y;
}

ScreenPoint ScreenPointUnchecked(const ViewState& v, Extended x, Extended y, Extended z) {
  return Project<Extended>(v, Rotate<Extended>(v, x, y, z));
}

void ApplyCentreRule(ViewState& view, int outerWidth, int panelTop) {
  x87::ClearFlags();
  view.CenterX = LowWord(RoundToInt64(Checked(outerWidth) / 2));
  view.CenterY = LowWord(RoundToInt64(Checked(panelTop) / 2));
}

}  // namespace velmora
