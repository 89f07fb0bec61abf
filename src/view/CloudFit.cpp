/*
 * Sets a view's scale and pans to fit or centre the present taons, and finds the taon drawn
 * nearest a pixel. FitCloud rebuilds the rotation matrix before projecting, while CentreOnCentroid
 * relies on the one already in the view. Both leave the view untouched when they return false.
 * TaonAtPixel reads only the stored screen positions, so these must be current.
 */
#include "view/CloudFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "simulation/FloatingPointFault.h"
#include "simulation/QuietFlags.h"
#include "view/ViewMatrix.h"

namespace velmora {

namespace {

int LastTaon(const TaonState& taons) { return std::min<std::int32_t>(taons.TaonCount, kMaxTaons); }

// A display point as the scene projects it, before scale and pans: x'
// across, z' down.
struct Across {
  Extended x, z;
};

Across Rotated(const ViewState& v, const TaonState& t, int i) {
  const Extended x = t.DisplayX[i], y = t.DisplayY[i], z = t.DisplayZ[i];
  return {v.RotM11 * x + v.RotM12 * y + v.RotM13 * z, v.RotM31 * x + v.RotM32 * y + v.RotM33 * z};
}

bool Finite(Extended a) { return std::isfinite(a); }

// The pans that put the rotated point `middle` on (CenterX, CenterY).
bool PanOnto(ViewState& view, Across middle, Extended scale) {
  const Extended panX = -(middle.x * scale / 2), panY = -(middle.z * scale / 2);
  if (!Finite(panX) || !Finite(panY)) return false;
  view.PanX = panX + 0.0L;  // no negative zero in the view
  view.PanY = panY + 0.0L;
  return true;
}

}  // namespace

// Works on a copy that replaces the view only at the end, so a failure halfway cannot leave a new
// matrix with old pans.
bool FitCloud(const TaonState& taons, ViewState& view) {
  QuietFlags quiet;
  ViewState fitted = view;
  try {
    BuildViewMatrix(fitted);
  } catch (const FloatingPointFault&) {
    return false;
  }
  bool any = false;
  Across low{0, 0}, high{0, 0};
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    const Across p = Rotated(fitted, taons, i);
    if (!Finite(p.x) || !Finite(p.z)) return false;
    low = any ? Across{std::min(low.x, p.x), std::min(low.z, p.z)} : p;
    high = any ? Across{std::max(high.x, p.x), std::max(high.z, p.z)} : p;
    any = true;
  }
  if (!any || view.CenterX <= 0 || view.CenterY <= 0) return false;
  // Scale / 2 * span / 2 pixels either side of the middle: share * Center.
  Extended scale = fitted.Scale;
  const Extended spanX = high.x - low.x, spanZ = high.z - low.z;
  // With CenterX 300 and a span of 6, byX is 200 * kFitShare, which draws half the span as 300 *
  // kFitShare pixels. A zero span gives 0, meaning no limit from that axis.
  const Extended byX = spanX > 0 ? 4 * kFitShare * view.CenterX / spanX : 0;
  const Extended byZ = spanZ > 0 ? 4 * kFitShare * view.CenterY / spanZ : 0;
  // The smaller scale fits both axes; if only one has a span, max picks it. A single point keeps
  // the current scale and is only centred.
  if (byX > 0 || byZ > 0) scale = byX > 0 && byZ > 0 ? std::min(byX, byZ) : std::max(byX, byZ);
  if (!Finite(scale) || !(scale > 0)) return false;
  const Across middle{low.x + spanX / 2, low.z + spanZ / 2};
  if (!PanOnto(fitted, middle, scale)) return false;
  fitted.Scale = scale;
  view = fitted;
  return true;
}

bool CentreOnCentroid(const TaonState& taons, ViewState& view) {
  QuietFlags quiet;
  Extended sumX = 0, sumZ = 0;
  int count = 0;
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    const Across p = Rotated(view, taons, i);
    sumX += p.x;
    sumZ += p.z;
    ++count;
  }
  if (count == 0) return false;
  ViewState moved = view;
  // An overflowed or NaN sum makes a pan that is not finite, so PanOnto's check covers the loop
  // too.
  if (!PanOnto(moved, {sumX / count, sumZ / count}, view.Scale)) return false;
  view.PanX = moved.PanX;
  view.PanY = moved.PanY;
  return true;
}

// Returns 0 when no taon is within reach, as indices start at 1. Reach limits each axis
// separately; the squared distance then ranks the candidates, and a tie keeps the lower index.
int TaonAtPixel(const TaonState& taons, const ViewState& view, int x, int y, int reach) {
  int best = 0;
  long long bestDistance = 0;
  // Distance from the pixel to the square's nearest pixel, across and down.
  const auto gap = [](long long p, long long square) {
    // The square covers pixels square and square + 1: for square 10, p = 11 gives 0, 13 gives 2
    // and 8 gives 2.
    return p < square ? square - p : (p > square + 1 ? p - square - 1 : 0);
  };
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    const long long dx = gap(x, view.ScreenX[i]), dy = gap(y, view.ScreenY[i]);
    if (dx > reach || dy > reach) continue;
    const long long distance = dx * dx + dy * dy;
    if (best == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace velmora
