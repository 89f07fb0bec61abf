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

void DrawSquares(DrawingSurface& surface, const SceneFrame& frame) {
  for (int k = 0; k < frame.marks; ++k) {
    const SceneFrame::Mark& m = frame.mark[k];
    surface.SetPixel(m.x, m.y, m.colour);
    surface.SetPixel(Offset(m.x, 1), m.y, m.colour);
    surface.SetPixel(m.x, Offset(m.y, 1), m.colour);
    surface.SetPixel(Offset(m.x, 1), Offset(m.y, 1), m.colour);
  }
}

void DrawNumbers(DrawingSurface& surface, const SceneFrame& frame) {
  for (int k = 0; k < frame.marks; ++k) {
    const SceneFrame::Mark& m = frame.mark[k];
    surface.SetFontColour(m.colour);
    surface.TextOut(Offset(m.x, 2), Offset(m.y, 2), std::to_string(m.number));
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

void ProjectScene(const TaonState& taons, ViewState& view, SceneArea area, bool ShowNumbers,
                  bool Taoscope, SceneFrame& frame) {
  BuildViewMatrix(view);
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    ProjectPoint(view, i, RotatePoint(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]));
  }
  // Only now, with every projection done, the frame changes.
  frame.area = area;
  frame.ShowNumbers = ShowNumbers;
  frame.marks = 0;
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    frame.mark[frame.marks++] = {i, view.ScreenX[i], view.ScreenY[i], TaonColour(i, taons.TaonCount, Taoscope)};
  }
}

void PaintScene(DrawingSurface& surface, const SceneFrame& frame) {
  ClearScene(surface, frame.area);
  DrawSquares(surface, frame);
  if (frame.ShowNumbers) DrawNumbers(surface, frame);
}

void DrawScene(DrawingSurface& surface, const TaonState& taons, ViewState& view, SceneArea area,
               bool ShowNumbers, bool Taoscope) {
  SceneFrame frame;
  ProjectScene(taons, view, area, ShowNumbers, Taoscope, frame);
  PaintScene(surface, frame);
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
