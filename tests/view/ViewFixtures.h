#pragma once
// Small builders for view tests: a view as the main window sets it up, and
// taon states with a few taons placed by hand.

#include <initializer_list>

#include "simulation/TaonState.h"
#include "view/ViewMatrix.h"
#include "view/ViewState.h"

namespace velmora::fixtures {

// Scale 120, no pan, the given centre and the identity matrix.
inline ViewState StartView(int centerX = 352, int centerY = 92) {
  ViewState v;
  v.Scale = 120;
  v.CenterX = centerX;
  v.CenterY = centerY;
  BuildDeltaMatrix(v);
  return v;
}

struct Placed {
  int Taon;
  Extended X, Y, Z;
};

// A 60-taon state with only the listed taons present, at the given display
// points (coordinates follow, as a loaded state has them).
inline TaonState TaonsAt(std::initializer_list<Placed> taons) {
  TaonState t;
  t.TaonCount = 60;
  for (const Placed& p : taons) {
    t.Present[p.Taon] = 1;
    t.CoordX[p.Taon] = p.X;
    t.CoordY[p.Taon] = p.Y;
    t.CoordZ[p.Taon] = p.Z;
    t.SyncWorkingCopies(p.Taon);
  }
  return t;
}

// Every taon present, taon i at display point (i, -i, i / 2).
inline TaonState AllPresent() {
  TaonState t;
  t.TaonCount = 60;
  for (int i = 1; i <= 60; ++i) {
    t.Present[i] = 1;
    t.CoordX[i] = i;
    t.CoordY[i] = -i;
    t.CoordZ[i] = i / 2.0L;
    t.SyncWorkingCopies(i);
  }
  return t;
}

}  // namespace velmora::fixtures
