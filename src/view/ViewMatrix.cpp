#include "ViewMatrix.h"

#include "simulation/Checked.h"

namespace velmora {
namespace {

// Each element as written: products left to right with a leading minus on
// the first factor, the two products of a sum added in order, the elements
// in row order. Every element takes its sines and cosines afresh, so a
// fault leaves the elements before it written, as the plain formulas would.
void BuildMatrix(ViewState& v, Checked theta, Checked psi, Checked phi) {
  x87::ClearFlags();
  v.RotM11 = Value(Cos(psi) * Cos(phi));
  v.RotM12 = Value(-Cos(psi) * Sin(phi));
  v.RotM13 = Value(Sin(psi));
  {
    const Checked first = Sin(theta) * Sin(psi) * Cos(phi);
    const Checked second = Cos(theta) * Sin(phi);
    v.RotM21 = Value(first + second);
  }
  {
    const Checked first = -Sin(theta) * Sin(psi) * Sin(phi);
    const Checked second = Cos(theta) * Cos(phi);
    v.RotM22 = Value(first + second);
  }
  v.RotM23 = Value(-Sin(theta) * Cos(psi));
  {
    const Checked first = -Cos(theta) * Sin(psi) * Cos(phi);
    const Checked second = Sin(theta) * Sin(phi);
    v.RotM31 = Value(first + second);
  }
  {
    const Checked first = Cos(theta) * Sin(psi) * Sin(phi);
    const Checked second = Sin(theta) * Cos(phi);
    v.RotM32 = Value(first + second);
  }
  v.RotM33 = Value(Cos(theta) * Cos(psi));
}

}  // namespace

void BuildViewMatrix(ViewState& view) {
  BuildMatrix(view, view.ViewTheta, view.ViewPsi, view.ViewPhi);
}

void BuildDeltaMatrix(ViewState& view) {
  BuildMatrix(view, view.DeltaTheta, view.DeltaPsi, view.DeltaPhi);
}

}  // namespace velmora
