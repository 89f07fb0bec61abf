#pragma once
// A state that looks like a loaded 60-taon document: every taon present with
// distinct positions, velocities and parameters, so any stray write shows.

#include "simulation/TaonState.h"

namespace velmora::fixtures {

inline TaonState SixtyTaonState() {
  TaonState t;
  t.TaonCount = 60;
  t.Dt = 0.001L;
  t.A1 = 11, t.B1 = 12, t.A2 = 21, t.B2 = 22, t.C2 = 23, t.D2 = 24;
  t.A3 = 31, t.B3 = 32, t.C3 = 33, t.D3 = 34;
  for (int i = 1; i <= 60; ++i) {
    t.Present[i] = 1;
    t.CoordX[i] = i + 0.25L;
    t.CoordY[i] = -i - 0.5L;
    t.CoordZ[i] = i * 3.0L;
    t.VeloX[i] = i / 7.0L;
    t.VeloY[i] = -i / 9.0L;
    t.VeloZ[i] = i / 11.0L;
    t.SyncWorkingCopies(i);
  }
  t.Stopped = true;
  t.StepCount = 1234;
  return t;
}

}  // namespace velmora::fixtures
