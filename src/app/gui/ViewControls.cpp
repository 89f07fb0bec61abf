// The view controls: the timer, mouse drags on the scene, the rotation pad,
// the "Amplitude" slider, the View menu's ShowSpin, Show Numbers of Points
// and Move to center, the hidden pan commands, and the listing's double
// click. What they do to the view is the core's ViewCommands; here they read
// their controls and redraw.

#include <QAction>

#include "app/gui/MainForm.h"
#include "view/ViewCommands.h"

namespace velmora {

void TMainForm::TimerTimer() {
  if (state_.SpinOn) RedrawUnlessFaulted();
}

void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y) {
  PressAt(state_.view, button == Qt::RightButton, x, y);
}

void TMainForm::FormMouseUp(Qt::MouseButton button, int x, int y) {
  ViewState& v = state_.view;
  const bool right = button == Qt::RightButton;
  DragTo(v, right, x, y);
  if (state_.PictureMode) {
    DrawPictureNow();
  } else {
    TurnByDrag(v, right);
    DrawSceneNow();
    ClearIncrements(v);
  }
  if (!ShowSpin->isChecked()) ClearIncrements(v);
}

// One press of a rotation button: the increment changes by one AngleStep,
// the view turns once, and the increment is set back to 0.
void TMainForm::TurnOnce(Rotation rotation, int sign) {
  ViewState& v = state_.view;
  StepIncrement(v, rotation, sign);
  if (state_.PictureMode) {
    DrawPictureNow();
  } else {
    TurnByIncrement(v, rotation);
    DrawSceneNow();
  }
  IncrementOf(v, rotation) = 0;
}

void TMainForm::DaoStopClick() {
  ClearIncrements(state_.view);
  Redraw();
}

void TMainForm::DaoBackClick() {
  ZoomOut(state_.view);
  Redraw();
}

void TMainForm::DaoForvardClick() {
  ZoomIn(state_.view);
  Redraw();
}

void TMainForm::TrackBarChange(int position) { SetAmplitude(state_.view, position); }

// The check marks of the two View items are toggled by the menu itself;
// the flags follow them.
void TMainForm::ShowSpinClick() { state_.SpinOn = ShowSpin->isChecked(); }

void TMainForm::ShowNumbersOfPointsClick() {
  state_.ShowNumbers = ShowNumbersOfPoints->isChecked();
  Redraw();
}

void TMainForm::MoveToCenterClick() {
  MoveToCentre(state_.view);
  Redraw();
}

// A pan command of the hidden "Manager" menu: dx and dy pan steps.
void TMainForm::PanOnce(int dx, int dy) {
  PanBy(state_.view, dx, dy);
  Redraw();
}

void TMainForm::DaonsTableDblClick() {
  state_.ListVelocities = !state_.ListVelocities;
  FillListing();
}

}  // namespace velmora
