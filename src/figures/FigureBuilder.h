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

void BuildFigure(TaonState& taons, bool PictureMode, std::int32_t FigureKind);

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

}  // namespace velmora
