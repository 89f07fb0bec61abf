#pragma once
// The scene renderer: the taon cloud as small coloured squares, optionally
// numbered, on a black scene area.

#include <array>
#include <cstdint>

#include "Colour.h"
#include "DrawingSurface.h"
#include "ViewState.h"
#include "simulation/TaonState.h"

namespace velmora {

// The scene area of the main window: from the top-left corner (0, 0) to the
// window's outer width and the top edge of the bottom panel.
struct SceneArea {
  int OuterWidth = 0;
  int PanelTop = 0;
};

// Colour of taon i: in the Taoscope scheme odd red, even lime; in the
// Gravoscope scheme yellow, fuchsia, aqua by group.
Colour TaonColour(int i, std::int32_t taonCount, bool Taoscope);

// Paints the scene area black with a black pen and brush, and leaves both
// black.
void ClearScene(DrawingSurface& surface, SceneArea area);

// What a drawing of the scene puts on the surface, all of its arithmetic
// done: the area, and the screen position and colour of each present taon
// in taon order. Painting it is integer work only.
struct SceneFrame {
  struct Mark {
    int number = 0;
    std::int32_t x = 0, y = 0;
    Colour colour{};
  };
  SceneArea area;
  bool ShowNumbers = false;
  int marks = 0;
  std::array<Mark, kMaxTaons> mark{};
};

// Builds the view matrix and projects every present taon's display point
// into ScreenX/ScreenY (the display arrays stay as they are; an absent taon
// keeps its old screen position). On success the frame holds what to paint;
// on a fault the frame is left as it was.
void ProjectScene(const TaonState& taons, ViewState& view, SceneArea area, bool ShowNumbers,
                  bool Taoscope, SceneFrame& frame);

// Clears, then PaintMarks.
void PaintScene(DrawingSurface& surface, const SceneFrame& frame);

// Draws a 2x2 square per taon of the frame and, with ShowNumbers, every
// number after all squares; no clear (the layers go between).
void PaintMarks(DrawingSurface& surface, const SceneFrame& frame);

// Brings a surface that shows `shown`, as PaintScene left it with nothing
// drawn over it since, to show `next`: the squares of `shown` painted black
// within the scene area, then those of `next` drawn in taon order, which
// gives the very pixels of PaintScene(next) at a fraction of the work. Only for two frames of the
// same area without numbers; false, with nothing drawn, otherwise.
bool PaintSceneChanges(DrawingSurface& surface, const SceneFrame& shown, const SceneFrame& next);

// The first present taon whose projection faults under the view's current
// matrix (as the last ProjectScene built it), or 0 when none does (the
// fault lay elsewhere, in the matrix itself). Leaves the flags clear.
int FirstUndrawableTaon(const TaonState& taons, const ViewState& view);

// ProjectScene, then PaintScene. All arithmetic is done before the clear, so
// a fault leaves the surface untouched.
void DrawScene(DrawingSurface& surface, const TaonState& taons, ViewState& view, SceneArea area,
               bool ShowNumbers, bool Taoscope);

// Rotates display points 1..n in place by the current matrix (the caller
// builds it), whether present or not, and projects the rotated points into
// ScreenX/ScreenY. n <= 0 does nothing.
void RotateAndProject(TaonState& taons, ViewState& view, std::int32_t n);

}  // namespace velmora
