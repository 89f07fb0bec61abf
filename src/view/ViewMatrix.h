#pragma once
// The rotation matrix Rx(theta) * Ry(psi) * Rz(phi), built from one of the
// two angle triples of the view state. The processor's sine and cosine; a
// fault (an infinite angle) throws FloatingPointFault.

#include "ViewState.h"

namespace velmora {

// From ViewTheta, ViewPsi, ViewPhi: the orientation of the taon scene.
void BuildViewMatrix(ViewState& view);

// From DeltaTheta, DeltaPsi, DeltaPhi: the turn the picture gets per redraw.
void BuildDeltaMatrix(ViewState& view);

}  // namespace velmora
