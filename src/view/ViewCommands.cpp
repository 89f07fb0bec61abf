/*
 * Turns what the view controls report into changes of one ViewState, using the step sizes kept
 * there as units. A drag needs its calls in order: PressAt stores the point, DragTo measures from
 * it and changes increments or zoom, TurnByDrag adds the increments to the angles. Apart from
 * StartView nothing here rebuilds the matrix, so a new angle takes effect only at the next build.
 */
#include "view/ViewCommands.h"

#include <cmath>

#include "simulation/Checked.h"
#include "view/ViewMatrix.h"

namespace velmora {

namespace {

// Position of the "Amplitude" slider -> AngleStep, ScaleStep.
struct SliderSteps {
  Extended angle, scale;
};
constexpr SliderSteps kSliderTable[11] = {
    {0.0005L, 0.5L}, {0.001L, 1.0L}, {0.002L, 2.0L}, {0.003L, 3.0L}, {0.005L, 5.0L},
    {0.01L, 7.0L},   {0.05L, 10.0L}, {0.1L, 15.0L},  {0.5L, 20.0L},  {1.0L, 30.0L},
    {2.0L, 50.0L},
};

// a + k * step, checked.
Extended AddSteps(Extended a, int k, Extended step) { return Value(Checked(a) + Checked(k) * Checked(step)); }

// angle + increment, checked.
Extended Turned(Extended angle, Extended increment) { return Value(Checked(angle) + Checked(increment)); }

}  // namespace

void StartView(ViewState& v) {
  v.Scale = 120.0L;
  v.DeltaTheta = 0;
  v.DeltaPsi = 0;
  v.DeltaPhi = 0;
  // With the increments just set to 0 this yields the identity matrix; run before them, it would
  // use the old angles.
  BuildDeltaMatrix(v);
}

void SetStartSteps(ViewState& v) {
  v.PanStep = 5.0L;
  v.ScaleStep = 3.0L;
  v.AngleStep = 0.01L;
}

Extended& IncrementOf(ViewState& v, Rotation r) {
  switch (r) {
    case Rotation::Theta:
      return v.DeltaTheta;
    case Rotation::Psi:
      return v.DeltaPsi;
    default:
      return v.DeltaPhi;
  }
}

Extended& AngleOf(ViewState& v, Rotation r) {
  switch (r) {
    case Rotation::Theta:
      return v.ViewTheta;
    case Rotation::Psi:
      return v.ViewPsi;
    default:
      return v.ViewPhi;
  }
}

void StepIncrement(ViewState& v, Rotation r, int sign) {
  Extended& increment = IncrementOf(v, r);
  increment = AddSteps(increment, sign, v.AngleStep);
}

void TurnByIncrement(ViewState& v, Rotation r) {
  Extended& angle = AngleOf(v, r);
  angle = Turned(angle, IncrementOf(v, r));
}

void ClearIncrements(ViewState& v) {
  v.DeltaTheta = 0;
  v.DeltaPsi = 0;
  v.DeltaPhi = 0;
}

// With ScaleStep 3 the limit is 27: 30 drops to 21, then 21 is divided to 7. Taking three positive
// steps from at least nine leaves six or more, so the subtraction cannot reach 0.
void ZoomOut(ViewState& v) {
  // A quiet comparison: a NaN Scale takes the division branch.
  const Extended nine = Value(Checked(9) * Checked(v.ScaleStep));
  if (std::isgreaterequal(v.Scale, nine))
    v.Scale = AddSteps(v.Scale, -3, v.ScaleStep);
  else
    v.Scale = Value(Checked(v.Scale) / Checked(v.ScaleStep));
}

void ZoomIn(ViewState& v) { v.Scale = AddSteps(v.Scale, 3, v.ScaleStep); }

void SetAmplitude(ViewState& v, int position) {
  // The bounds match the eleven rows of kSliderTable; position 5 gives steps 0.01 and 7.
  if (position < 0 || position > 10) return;
  v.AngleStep = kSliderTable[position].angle;
  v.ScaleStep = kSliderTable[position].scale;
}

void MoveToCentre(ViewState& v) {
  v.Scale = 120.0L;
  v.PanX = 0;
  v.PanY = 0;
}

void PanBy(ViewState& v, int dx, int dy) {
  if (dx != 0) v.PanX = AddSteps(v.PanX, dx, v.PanStep);
  if (dy != 0) v.PanY = AddSteps(v.PanY, dy, v.PanStep);
}

void PressAt(ViewState& v, bool right, int x, int y) {
  if (right) {
    v.RightDownX = x;
    v.RightDownY = y;
  } else {
    v.LeftDownX = x;
    v.LeftDownY = y;
  }
}

// The press point stays as it was, so a second call for the same press would add the whole
// distance again. With AngleStep 0.01, a left drag from x 100 to 140 lowers DeltaPhi by 0.4.
void DragTo(ViewState& v, bool right, int x, int y) {
  if (right) {
    const int dx = x - v.RightDownX, dy = y - v.RightDownY;
    if (dx != 0) v.DeltaPsi = AddSteps(v.DeltaPsi, -dx, v.AngleStep);
    if (dy != 0) v.Scale = AddSteps(v.Scale, -dy, v.ScaleStep);
  } else {
    const int dx = x - v.LeftDownX, dy = y - v.LeftDownY;
    if (dx != 0) v.DeltaPhi = AddSteps(v.DeltaPhi, -dx, v.AngleStep);
    if (dy != 0) v.DeltaTheta = AddSteps(v.DeltaTheta, dy, v.AngleStep);
  }
}

void TurnByDrag(ViewState& v, bool right) {
  if (right) {
    TurnByIncrement(v, Rotation::Psi);
  } else {
    TurnByIncrement(v, Rotation::Phi);
    TurnByIncrement(v, Rotation::Theta);
  }
}

}  // namespace velmora
