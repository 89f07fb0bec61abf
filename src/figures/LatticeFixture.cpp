/*
 * Places the 60 taons by reading the zero-based index as base-4 digits for x, y and z.
 */
#include "figures/LatticeFixture.h"

#include "figures/FigureBuilder.h"

namespace velmora {

TaonState MakeLatticeFixture() {
  TaonState st;
  st.TaonCount = 60;
  SetEasySquareParameters(st);
  st.B3 = 0.31L;
  st.C3 = 0.68L;
  st.D3 = 1.25L;
  st.Dt = 0.001L;
  for (int i = 1; i <= 60; ++i) {
    const int n = i - 1;
    st.Present[i] = 1;
    // Taon 60 has n = 59, digits 3, 2, 3: (1.8, 1.2, 1.8).
    st.CoordX[i] = 0.6L * Extended(n % 4);
    st.CoordY[i] = 0.6L * Extended((n / 4) % 4);
    st.CoordZ[i] = 0.6L * Extended(n / 16);
    st.SyncWorkingCopies(i);
  }
  return st;
}

}  // namespace velmora
