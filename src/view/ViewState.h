#pragma once
// The view state: where each 3-D display point lands on screen. Lives beside
// the taon state; the program holds exactly one. Every member is zero at
// construction; the main window sets the start values.

#include <cstdint>

#include "simulation/Extended.h"
#include "simulation/TaonArray.h"

namespace velmora {

struct ViewState {
  // Orientation of the taon scene (radians): rotation about x, y, z. Changed
  // only by adding the increments below.
  Extended ViewTheta = 0, ViewPsi = 0, ViewPhi = 0;

  // Rotation increments about x, y, z: what a control asks to turn by. In
  // picture mode they turn the picture's points on every redraw.
  Extended DeltaTheta = 0, DeltaPsi = 0, DeltaPhi = 0;

  // The rotation matrix, row by row (RotM12 is row 1, column 2): built from
  // whichever angle triple was built last.
  Extended RotM11 = 0, RotM12 = 0, RotM13 = 0;
  Extended RotM21 = 0, RotM22 = 0, RotM23 = 0;
  Extended RotM31 = 0, RotM32 = 0, RotM33 = 0;

  // A coordinate difference of 1 spans Scale / 2 pixels.
  Extended Scale = 0;
  // Pan offset in pixels, added after scaling.
  Extended PanX = 0, PanY = 0;
  // Pixel position of the model origin before panning (the centre rule).
  std::int32_t CenterX = 0, CenterY = 0;

  // The last computed screen position of each point; an entry not projected
  // in a call keeps its old value.
  TaonArray<std::int32_t> ScreenX, ScreenY;

  // Pixels per pan command, scale change per drag pixel (and base of the
  // zoom buttons), radians per rotation press or drag pixel.
  Extended PanStep = 0, ScaleStep = 0, AngleStep = 0;

  // Where the last left (or middle) and the last right button went down,
  // in client pixels.
  std::int32_t LeftDownX = 0, LeftDownY = 0;
  std::int32_t RightDownX = 0, RightDownY = 0;
};

}  // namespace velmora
