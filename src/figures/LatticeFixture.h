#pragma once
// The benchmark's fixed configuration: all 60 taons at rest on a 4 x 4 x 4
// lattice of spacing 0.6 (the last four places empty), with the easy
// square's parameters except B3, C3, D3 = 0.31, 0.68, 1.25 (so no two group
// parameters are equal) and Dt = 0.001. bench/lattice.velm holds the same
// state as a document.

#include "simulation/TaonState.h"

namespace velmora {

TaonState MakeLatticeFixture();

}  // namespace velmora
