// The view controls: the timer, mouse drags on the scene, the rotation pad,
// the "Amplitude" slider, the View menu's ShowSpin, Show Numbers of Points
// and Move to center, the hidden pan commands, and the listing's double
// click. The arithmetic is checked: a value driven out of the extended
// range ends the handler with the fault's message.

#include <cmath>

#include <QAction>

#include "app/gui/MainForm.h"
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
Extended AddSteps(Extended a, int k, Extended step) {
  return Value(Checked(a) + Checked(k) * Checked(step));
}

void ClearIncrements(ViewState& v) {
  v.DeltaTheta = 0;
  v.DeltaPsi = 0;
  v.DeltaPhi = 0;
}

}  // namespace

void TMainForm::TimerTimer() {
  if (state_.SpinOn) RedrawUnlessFaulted();
}

void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y) {
  ViewState& v = state_.view;
  if (button == Qt::RightButton) {
    v.RightDownX = x;
    v.RightDownY = y;
  } else {
    v.LeftDownX = x;
    v.LeftDownY = y;
  }
}

void TMainForm::FormMouseUp(Qt::MouseButton button, int x, int y) {
  ViewState& v = state_.view;
  const bool right = button == Qt::RightButton;
  if (right) {
    const int dx = x - v.RightDownX, dy = y - v.RightDownY;
    if (dx != 0) v.DeltaPsi = AddSteps(v.DeltaPsi, -dx, v.AngleStep);
    if (dy != 0) v.Scale = AddSteps(v.Scale, -dy, v.ScaleStep);
  } else {
    const int dx = x - v.LeftDownX, dy = y - v.LeftDownY;
    if (dx != 0) v.DeltaPhi = AddSteps(v.DeltaPhi, -dx, v.AngleStep);
    if (dy != 0) v.DeltaTheta = AddSteps(v.DeltaTheta, dy, v.AngleStep);
  }
  if (state_.PictureMode) {
    DrawPictureNow();
  } else {
    if (right) {
      v.ViewPsi = Value(Checked(v.ViewPsi) + Checked(v.DeltaPsi));
    } else {
      v.ViewPhi = Value(Checked(v.ViewPhi) + Checked(v.DeltaPhi));
      v.ViewTheta = Value(Checked(v.ViewTheta) + Checked(v.DeltaTheta));
    }
    DrawSceneNow();
    ClearIncrements(v);
  }
  if (!ShowSpin->isChecked()) ClearIncrements(v);
}

// One press of a rotation button: the increment changes by one AngleStep,
// the view turns once, and the increment is set back to 0.
void TMainForm::TurnOnce(Extended ViewState::*increment, Extended ViewState::*angle, int sign) {
  ViewState& v = state_.view;
  v.*increment = AddSteps(v.*increment, sign, v.AngleStep);
  if (state_.PictureMode) {
    DrawPictureNow();
  } else {
    v.*angle = Value(Checked(v.*angle) + Checked(v.*increment));
    DrawSceneNow();
  }
  v.*increment = 0;
}

void TMainForm::DaoTetaClick() { TurnOnce(&ViewState::DeltaTheta, &ViewState::ViewTheta, -1); }
void TMainForm::DaoTeta1Click() { TurnOnce(&ViewState::DeltaTheta, &ViewState::ViewTheta, +1); }
void TMainForm::DaoPsiClick() { TurnOnce(&ViewState::DeltaPsi, &ViewState::ViewPsi, -1); }
void TMainForm::DaoPsi1Click() { TurnOnce(&ViewState::DeltaPsi, &ViewState::ViewPsi, +1); }
void TMainForm::DaoPhiClick() { TurnOnce(&ViewState::DeltaPhi, &ViewState::ViewPhi, +1); }
void TMainForm::DaoPhi1Click() { TurnOnce(&ViewState::DeltaPhi, &ViewState::ViewPhi, -1); }

void TMainForm::DaoStopClick() {
  ClearIncrements(state_.view);
  Redraw();
}

void TMainForm::DaoBackClick() {
  ViewState& v = state_.view;
  // A quiet comparison: a NaN Scale takes the division branch.
  const Extended nine = Value(Checked(9) * Checked(v.ScaleStep));
  if (std::isgreaterequal(v.Scale, nine))
    v.Scale = AddSteps(v.Scale, -3, v.ScaleStep);
  else
    v.Scale = Value(Checked(v.Scale) / Checked(v.ScaleStep));
  Redraw();
}

void TMainForm::DaoForvardClick() {
  ViewState& v = state_.view;
  v.Scale = AddSteps(v.Scale, 3, v.ScaleStep);
  Redraw();
}

void TMainForm::TrackBarChange(int position) {
  if (position < 0 || position > 10) return;
  state_.view.AngleStep = kSliderTable[position].angle;
  state_.view.ScaleStep = kSliderTable[position].scale;
}

// The check marks of the two View items are toggled by the menu itself;
// the flags follow them.
void TMainForm::ShowSpinClick() { state_.SpinOn = ShowSpin->isChecked(); }

void TMainForm::ShowNumbersOfPointsClick() {
  state_.ShowNumbers = ShowNumbersOfPoints->isChecked();
  Redraw();
}

void TMainForm::MoveToCenterClick() {
  ViewState& v = state_.view;
  v.Scale = 120.0L;
  v.PanX = 0;
  v.PanY = 0;
  Redraw();
}

void TMainForm::Left1Click() {
  state_.view.PanX = AddSteps(state_.view.PanX, -1, state_.view.PanStep);
  Redraw();
}

void TMainForm::Right1Click() {
  state_.view.PanX = AddSteps(state_.view.PanX, 1, state_.view.PanStep);
  Redraw();
}

void TMainForm::Up1Click() {
  state_.view.PanY = AddSteps(state_.view.PanY, -1, state_.view.PanStep);
  Redraw();
}

void TMainForm::Down1Click() {
  state_.view.PanY = AddSteps(state_.view.PanY, 1, state_.view.PanStep);
  Redraw();
}

void TMainForm::DaonsTableDblClick() {
  state_.ListVelocities = !state_.ListVelocities;
  FillListing();
}

}  // namespace velmora
