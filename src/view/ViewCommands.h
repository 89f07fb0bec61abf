#pragma once
// What the view controls do to the view state, free of any window: the
// start values, the rotation pad, the zoom buttons, the "Amplitude" slider, Move to center, the
// pan commands and the mouse-drag arithmetic. The window reads its controls,
// calls these and redraws. The arithmetic is checked: a value driven out of
// the extended range throws the fault and leaves the member unchanged.

#include "view/ViewState.h"

namespace velmora {

// The view as the window starts: Scale 120, no increments, and the rotation
// matrix built from them. The window applies the centre rule first.
void StartView(ViewState& v);
// The steps at start, once the last document is loaded: 5 pixels a pan
// command, 3 a scale step, 0.01 radians an angle step.
void SetStartSteps(ViewState& v);

// One of the three rotations: its increment and the angle it turns.
enum class Rotation { Theta, Psi, Phi };
Extended& IncrementOf(ViewState& v, Rotation r);
Extended& AngleOf(ViewState& v, Rotation r);

// The increment of `r` changes by `sign` angle steps.
void StepIncrement(ViewState& v, Rotation r, int sign);
// The angle of `r` turns by its increment.
void TurnByIncrement(ViewState& v, Rotation r);
// All three increments back to 0.
void ClearIncrements(ViewState& v);

// Zoom out: Scale - 3 steps while Scale >= 9 steps, else Scale / step (a NaN
// Scale takes the division).
void ZoomOut(ViewState& v);
// Zoom in: Scale + 3 steps.
void ZoomIn(ViewState& v);
// The "Amplitude" slider at `position` (0..10; others change nothing) sets
// the angle and scale steps.
void SetAmplitude(ViewState& v, int position);
// Move to center: Scale 120, no pan.
void MoveToCentre(ViewState& v);
// A pan command: PanX and PanY change by dx and dy pan steps.
void PanBy(ViewState& v, int dx, int dy);

// A mouse button went down at (x, y); `right` for the right button, the
// left (or middle) otherwise.
void PressAt(ViewState& v, bool right, int x, int y);
// The button came up at (x, y): the drag since the press changes the
// increments (left: Phi by -dx, Theta by dy steps) or the zoom and Psi
// (right: Psi by -dx angle steps, Scale by -dy scale steps).
void DragTo(ViewState& v, bool right, int x, int y);
// After a drag in scene mode: the angles the drag moved turn by their
// increments (right: Psi; left: Phi, then Theta).
void TurnByDrag(ViewState& v, bool right);

}  // namespace velmora
