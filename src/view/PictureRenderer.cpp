#include "PictureRenderer.h"

#include <string>

#include "ViewMatrix.h"
#include "figures/FigureBuilder.h"
#include "figures/SpiralChain.h"

namespace velmora {
namespace {

class PenPath {
 public:
  PenPath(DrawingSurface& surface, const ViewState& view) : surface_(surface), view_(view) {}
  void MoveTo(int point) { surface_.MoveTo(view_.ScreenX[point], view_.ScreenY[point]); }
  void LineTo(int point) { surface_.LineTo(view_.ScreenX[point], view_.ScreenY[point]); }
  void Pen(Colour colour) { surface_.SetPenColour(colour); }

 private:
  DrawingSurface& surface_;
  const ViewState& view_;
};

// The two edges of the chain, besides 1-2, that are drawn white: the first
// edge of points 10 and 16, where the chain turns to a new shared point.
bool StartsWhite(int n) { return n == 10 || n == 16; }

// The base triangle, then for each later point its three edges to the base
// face: a-n, then b-n, c-n and once more n (so c-n is traced twice). For 6
// and 7 the last two lines are the other way round: a zero-length line to n,
// then n-c.
void DrawEdges(PenPath& pen) {
  pen.Pen(kWhite);
  pen.MoveTo(1);
  pen.LineTo(2);
  pen.Pen(kRed);
  pen.LineTo(3);
  pen.LineTo(1);
  for (int n = 4; n <= kSpiralPoints; ++n) {
    const Face face = BaseFace(n);
    if (StartsWhite(n)) pen.Pen(kWhite);
    pen.MoveTo(face.A);
    pen.LineTo(n);
    if (StartsWhite(n)) pen.Pen(kRed);
    pen.MoveTo(face.B);
    pen.LineTo(n);
    if (n == 6 || n == 7) {
      pen.LineTo(n);
      pen.LineTo(face.C);
    } else {
      pen.LineTo(face.C);
      pen.LineTo(n);
    }
  }
}

void DrawLabels(DrawingSurface& surface, const ViewState& view) {
  surface.SetFontColour(kLime);
  for (int k = 1; k <= kSpiralPoints; ++k)
    surface.TextOut(view.ScreenX[k], view.ScreenY[k], std::to_string(k));
}

}  // namespace

void DrawPicture(DrawingSurface& surface, TaonState& taons, ViewState& view, SceneArea area,
                 bool ShowNumbers, std::int32_t FigureKind) {
  BuildDeltaMatrix(view);
  ClearScene(surface, area);
  if (FigureKind != kSpiralFigure) return;
  RotateAndProject(taons, view, kSpiralPoints);
  PenPath pen(surface, view);
  DrawEdges(pen);
  if (ShowNumbers) DrawLabels(surface, view);
}

}  // namespace velmora
