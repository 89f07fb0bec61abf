#pragma once
// Small builders for test states.

#include "simulation/TaonState.h"
#include "figures/FigureBuilder.h"
#include "figures/LatticeFixture.h"

namespace velmora::fixtures {

// A state of 60 taons, all absent, with the easy square's parameters.
inline TaonState EmptyState() {
  TaonState st;
  st.TaonCount = 60;
  SetEasySquareParameters(st);
  st.Dt = 0.01L;
  return st;
}

// Makes taon i present at (x, y, z), at rest, with its working copies set.
inline void Place(TaonState& st, int i, Extended x, Extended y, Extended z) {
  st.Present[i] = 1;
  st.CoordX[i] = x;
  st.CoordY[i] = y;
  st.CoordZ[i] = z;
  st.VeloX[i] = st.VeloY[i] = st.VeloZ[i] = 0;
  st.SyncWorkingCopies(i);
}

// All 60 taons at rest on the benchmark's lattice.
inline TaonState LatticeState() { return MakeLatticeFixture(); }

}  // namespace velmora::fixtures
