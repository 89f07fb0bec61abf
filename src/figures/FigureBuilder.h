#pragma once
// The figure builder: writes one of the two built-in configurations into the
// taon state. It draws nothing.
//
//  - picture mode: the spiral picture, into the display arrays only
//    (entries 1..19; 20..60 cleared), and only while FigureKind is 1;
//  - otherwise: the easy square, four taons at rest with a fixed set of
//    force parameters. Taons 5..60 keep everything but their display
//    entries, which are cleared; Dt is never touched.

#include <cstdint>

#include "simulation/Extended.h"
#include "simulation/TaonState.h"

namespace velmora {

// The one picture there is.
inline constexpr std::int32_t kSpiralFigure = 1;

// The figure the window's modes select: the picture of kind FigureKind in
// picture mode, the easy square otherwise.
void BuildFigure(TaonState& taons, bool PictureMode, std::int32_t FigureKind);

// BuildFigure outside picture mode: the easy square, whatever the kind.
void BuildSquareFigure(TaonState& taons);

// The three working points of the spiral's construction.
struct WorkPoint {
  Extended X = 0, Y = 0, Z = 0;
};
struct WorkingPoints {
  WorkPoint A, B, S;
};

// S := the point dividing A-B in the ratio lambda : 1, per coordinate
// (B * lambda + A) / (1 + lambda). lambda is double precision on purpose: an
// extended ratio is rounded to double on the way in.
void SectionPoint(WorkingPoints& w, double lambda);

// The easy square's ten force parameters, each the Extended nearest to its
// decimal: A1 1, B1 2.718, A2 1, B2 0.3, C2 0.671, D2 1.2, A3 1, B3 0.3,
// C3 0.671, D3 1.2. Test and benchmark configurations start from them.
void SetEasySquareParameters(TaonState& t);

}  // namespace velmora
