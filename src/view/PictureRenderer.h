#pragma once
// The picture renderer: the spiral picture as a wire frame of the sixteen
// tetrahedra's 51 edges, optionally labelled 1..19. Each call first turns
// the picture's nineteen display points in place by the rotation increments,
// so standing increments make the picture spin.

#include <cstdint>

#include "DrawingSurface.h"
#include "SceneRenderer.h"
#include "ViewState.h"
#include "simulation/TaonState.h"

namespace velmora {

// Builds the delta matrix and clears; while FigureKind is 1 it then rotates
// and projects display points 1..19 and draws the edges (1-2, 2-10 and
// 10-16 white, the rest red) and, with ShowNumbers, lime labels at the
// points' exact screen positions.
void DrawPicture(DrawingSurface& surface, TaonState& taons, ViewState& view, SceneArea area,
                 bool ShowNumbers, std::int32_t FigureKind);

}  // namespace velmora
