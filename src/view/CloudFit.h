#pragma once
// Keeping the cloud in view, free of any window: the scale and pans that fit
// the projected extent of the present taons into the scene (Fit the Cloud),
// the pans that put their centroid where the model origin is drawn (Follow
// the Cloud), and the taon whose square lies under a pixel (picking).
//
// The projection is the scene's own (Projection.h): the view matrix, x'
// across and z' down, Scale / 2 pixels a unit, then the pans, round the
// point (CenterX, CenterY) the centre rule puts in the middle of the scene.
// Both commands leave the view unchanged, and say so, where the arithmetic
// cannot place the cloud (no present taon, an overflow, a NaN): a view
// command never faults on the cloud it is asked to find.

#include "view/ViewState.h"
#include "simulation/TaonState.h"

namespace velmora {

// The share of the scene's half width and half height a fitted cloud spans:
// a margin round it, so a cloud that grows a little stays in view.
inline constexpr Extended kFitShare = 0.8L;

// Scale and pans for which the present taons' display points span kFitShare
// of the scene round (CenterX, CenterY), the middle of their extent landing
// there. The angles stay. A cloud with no extent (one taon) keeps its Scale
// and is centred. False, nothing changed, when it cannot be placed.
bool FitCloud(const TaonState& taons, ViewState& view);

// Pans for which the centroid of the present taons' display points lands on
// (CenterX, CenterY), under the matrix as the last drawing built it; Scale
// and the angles stay. False, nothing changed, when it cannot be placed.
bool CentreOnCentroid(const TaonState& taons, ViewState& view);

// The present taon whose square, where the last drawing put it (ScreenX,
// ScreenY: the top-left pixel of its 2 by 2 square), lies nearest to pixel
// (x, y), no farther than `reach` pixels from the square across or down; 0
// when there is none. The lowest number wins a tie.
int TaonAtPixel(const TaonState& taons, const ViewState& view, int x, int y, int reach);

}  // namespace velmora
