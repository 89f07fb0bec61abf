#include "SceneRenderer.h"

#include <algorithm>
#include <array>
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

// Every present taon's screen position. The flags are sticky, so one test
// after an unchecked pass over all taons tells whether any operation
// faulted; only then the checked pass runs, which performs the same
// operations in the same order, stops at the first faulting one and reports
// it, with the positions of the taons before it written, as always.
void ProjectPresentTaons(const TaonState& taons, ViewState& view) {
  const int last = LastTaon(taons);
  if ((x87::StatusWord() & x87::kFaultFlags) == 0) {
    std::array<ScreenPoint, kMaxTaons + 1> screen;
    for (int i = 1; i <= last; ++i) {
      if (taons.IsPresent(i))
        screen[i] = ScreenPointUnchecked(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]);
    }
    if ((x87::StatusWord() & x87::kFaultFlags) == 0) {
      for (int i = 1; i <= last; ++i) {
        if (!taons.IsPresent(i)) continue;
        view.ScreenX[i] = screen[i].x;
        view.ScreenY[i] = screen[i].y;
      }
      return;
    }
    x87::ClearFlags();
  }
  for (int i = 1; i <= last; ++i) {
    if (!taons.IsPresent(i)) continue;
    ProjectPoint(view, i, RotatePoint(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]));
  }
}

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
  ProjectPresentTaons(taons, view);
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
  PaintMarks(surface, frame);
}

void PaintMarks(DrawingSurface& surface, const SceneFrame& frame) {
  DrawSquares(surface, frame);
  if (frame.ShowNumbers) DrawNumbers(surface, frame);
}

bool PaintSceneChanges(DrawingSurface& surface, const SceneFrame& shown, const SceneFrame& next) {
  if (shown.ShowNumbers || next.ShowNumbers || shown.area.OuterWidth != next.area.OuterWidth ||
      shown.area.PanelTop != next.area.PanelTop)
    return false;
  // What the clear would blacken: the scene area only.
  const auto erase = [&surface, &area = next.area](std::int32_t x, std::int32_t y) {
    if (x >= 0 && y >= 0 && x < area.OuterWidth && y < area.PanelTop) surface.SetPixel(x, y, kBlack);
  };
  for (int k = 0; k < shown.marks; ++k) {
    const SceneFrame::Mark& m = shown.mark[k];
    erase(m.x, m.y);
    erase(Offset(m.x, 1), m.y);
    erase(m.x, Offset(m.y, 1));
    erase(Offset(m.x, 1), Offset(m.y, 1));
  }
  DrawSquares(surface, next);
  return true;
}

int FirstUndrawableTaon(const TaonState& taons, const ViewState& view) {
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    x87::ClearFlags();
    (void)ScreenPointUnchecked(view, taons.DisplayX[i], taons.DisplayY[i], taons.DisplayZ[i]);
    const bool faulted = (x87::StatusWord() & x87::kFaultFlags) != 0;
    x87::ClearFlags();
    if (faulted) return i;
  }
  return 0;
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
