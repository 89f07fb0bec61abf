#include "SceneRenderer.h"

#include <algorithm>
#include <string>

#include "Projection.h"
#include "ViewMatrix.h"

namespace velmora {
namespace {

// Screen positions are 32-bit; an offset wraps around like the stored
// position itself did.
int Offset(std::int32_t position, int by) {
  return LowWord(static_cast<std::int64_t>(position) + by);
}

// The loops run to TaonCount, but never past the arrays.
int LastTaon(const TaonState& taons) { return std::min<std::int32_t>(taons.TaonCount, kMaxTaons); }

void DrawSquares(DrawingSurface& surface, const TaonState& taons, const ViewState& view,
                 bool Taoscope) {
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    const Colour colour = TaonColour(i, taons.TaonCount, Taoscope);
    const std::int32_t x = view.ScreenX[i];
    const std::int32_t y = view.ScreenY[i];
    surface.SetPixel(x, y, colour);
    surface.SetPixel(Offset(x, 1), y, colour);
    surface.SetPixel(x, Offset(y, 1), colour);
    surface.SetPixel(Offset(x, 1), Offset(y, 1), colour);
  }
}

void DrawNumbers(DrawingSurface& surface, const TaonState& taons, const ViewState& view,
                 bool Taoscope) {
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    surface.SetFontColour(TaonColour(i, taons.TaonCount, Taoscope));
    surface.TextOut(Offset(view.ScreenX[i], 2), Offset(view.ScreenY[i], 2), std::to_string(i));
  }
}

}  // namespace

Colour TaonColour(int i, std::int32_t taonCount, bool Taoscope) {
  if (Taoscope) return i % 2 != 0 ? kRed : kLime;
  return GroupColourOf(GroupOf(i, taonCount));
}

void ClearScene(DrawingSurface& surface, SceneArea area) {
  surface.SetPenColour(kBlack);
  surface.SetBrushColour(kBlack);
  surface.Rectangle(0, 0, area.OuterWidth, area.PanelTop);
}

void DrawScene(DrawingSurface& surface, const TaonState& taons, ViewState& view, SceneArea area,
               bool ShowNumbers, bool Taoscope) {
  BuildViewMatrix(view);
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    ProjectPoint(view, i, RotatePoint(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]));
  }
  ClearScene(surface, area);
  DrawSquares(surface, taons, view, Taoscope);
  if (ShowNumbers) DrawNumbers(surface, taons, view, Taoscope);
}

void RotateAndProject(TaonState& taons, ViewState& view, std::int32_t n) {
  x87::ClearFlags();
  const int last = std::min<std::int32_t>(n, kMaxTaons);
  for (int i = 1; i <= last; ++i) {
    const RotatedPoint p = RotatePoint(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]);
    taons.DisplayX[i] = p.X;
    taons.DisplayY[i] = p.Y;
    taons.DisplayZ[i] = p.Z;
    ProjectPoint(view, i, p);
  }
}

}  // namespace velmora
