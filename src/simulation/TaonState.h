#pragma once
// The whole taon state of the simulator. The program holds exactly one and
// passes it by reference; tests make as many as they like. Every member is
// zero (absent, at rest, parameters 0) at construction.

#include <cstdint>

#include "Extended.h"
#include "TaonArray.h"

namespace velmora {

struct TaonState {
  // Number of taons and bound of every per-taon loop; 60 once start-up has
  // run. The groups are 1..N-40, N-40+1..N-20 and N-20+1..N.
  std::int32_t TaonCount = 0;

  // The taon exists. 0 = absent, any other byte = present; documents may
  // carry other nonzero bytes, which are kept as they are.
  TaonArray<std::uint8_t> Present;

  // Committed positions and velocities: what the forces are taken from.
  TaonArray<Extended> CoordX, CoordY, CoordZ;
  TaonArray<Extended> VeloX, VeloY, VeloZ;

  // Working copies a step integrates into; between steps equal to the
  // committed values (a step continues from these).
  TaonArray<Extended> NextX, NextY, NextZ;
  TaonArray<Extended> NextVeloX, NextVeloY, NextVeloZ;

  // The points the renderers project: taon positions in the scene, the
  // picture's points in picture mode.
  TaonArray<Extended> DisplayX, DisplayY, DisplayZ;

  // Time step of the integrator.
  Extended Dt = 0;

  // Force parameters of group 1 (A1, B1), group 2 (A2..D2), group 3 (A3..D3).
  Extended A1 = 0, B1 = 0;
  Extended A2 = 0, B2 = 0, C2 = 0, D2 = 0;
  Extended A3 = 0, B3 = 0, C3 = 0, D3 = 0;

  // True while no run is active.
  bool Stopped = false;
  // Number of the last completed step of the current or last run.
  std::int32_t StepCount = 0;
  // The time label follows the step count while true.
  bool ShowTime = false;

  bool IsPresent(int i) const { return Present[i] != 0; }
  // Sets the Next and Display copies of taon i from its committed values.
  void SyncWorkingCopies(int i);
  // The end of a step for taon i: its working copies on the first `axes`
  // axes (2: X and Y; 3: all) become its committed and display values.
  void CommitWorkingCopies(int i, int axes) {
    CoordX[i] = NextX[i];
    VeloX[i] = NextVeloX[i];
    CoordY[i] = NextY[i];
    VeloY[i] = NextVeloY[i];
    DisplayX[i] = NextX[i];
    DisplayY[i] = NextY[i];
    if (axes == 3) {
      CoordZ[i] = NextZ[i];
      VeloZ[i] = NextVeloZ[i];
      DisplayZ[i] = NextZ[i];
    }
  }
};

// True when both states hold the same bits in every member (NaNs and the
// sign of zero included).
bool IdenticalBits(const TaonState& a, const TaonState& b);

// Group of taon i (1, 2 or 3) for a state of n taons.
inline int GroupOf(int i, int n) { return i <= n - 40 ? 1 : (i <= n - 20 ? 2 : 3); }

}  // namespace velmora
