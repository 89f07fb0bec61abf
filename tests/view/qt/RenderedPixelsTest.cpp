// The renderers drawn onto a real image, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ImageProbe.h"
#include "QtTests.h"
#include "ViewFixtures.h"
#include "figures/FigureBuilder.h"
#include "figures/SpiralChain.h"
#include "view/PictureRenderer.h"
#include "view/SceneRenderer.h"
#include "view/qt/QImageSurface.h"

// The application object is there for the fonts of the drawn text.
VELMORA_GUI_APPLICATION();

namespace velmora {
namespace {

using fixtures::At;
using fixtures::Count;
using fixtures::CountIn;
using fixtures::kGrey;

// The image is larger than the scene area, so the clear's extent shows.
constexpr int kImageWidth = 240, kImageHeight = 150;
constexpr SceneArea kArea{220, 130};

QImage DrawSceneImage(const TaonState& t, ViewState& v, bool numbers, bool taoscope) {
  QImage image = fixtures::GreyImage(kImageWidth, kImageHeight);
  QImageSurface surface(image);
  DrawScene(surface, t, v, kArea, numbers, taoscope);
  return image;
}

int NonBlackInScene(const QImage& image) {
  return kArea.OuterWidth * kArea.PanelTop - CountIn(image, kBlack, 0, 0, kArea.OuterWidth, kArea.PanelTop);
}

TEST(ScenePixels, ClearBlackensExactlyTheSceneArea) {
  TaonState t = fixtures::TaonsAt({});
  ViewState v = fixtures::StartView(110, 65);
  const QImage image = DrawSceneImage(t, v, true, true);
  EXPECT_EQ(NonBlackInScene(image), 0);
  EXPECT_EQ(At(image, 219, 129), kBlack);
  EXPECT_EQ(CountIn(image, kGrey, 220, 0, kImageWidth, kImageHeight), 20 * kImageHeight);
  EXPECT_EQ(CountIn(image, kGrey, 0, 130, 220, kImageHeight), 220 * 20);
}

TEST(ScenePixels, TaonIsATwoByTwoSquareInItsColour) {
  // Taon 1 at (100, 50), taon 2 at (40, 20): red and lime in Taoscope.
  TaonState t = fixtures::TaonsAt({{1, 0, 0, 0}, {2, -1, 7, -0.5L}});
  ViewState v = fixtures::StartView(100, 50);
  const QImage image = DrawSceneImage(t, v, false, true);
  EXPECT_EQ(CountIn(image, kRed, 100, 50, 102, 52), 4);
  EXPECT_EQ(CountIn(image, kLime, 40, 20, 42, 22), 4);
  EXPECT_EQ(NonBlackInScene(image), 8);
}

TEST(ScenePixels, GroupColoursInGravoscope) {
  TaonState t = fixtures::TaonsAt({{1, -1, 0, 0}, {21, 0, 0, 0}, {41, 1, 0, 0}});
  ViewState v = fixtures::StartView(100, 50);
  const QImage image = DrawSceneImage(t, v, false, false);
  EXPECT_EQ(CountIn(image, kYellow, 40, 50, 42, 52), 4);
  EXPECT_EQ(CountIn(image, kFuchsia, 100, 50, 102, 52), 4);
  EXPECT_EQ(CountIn(image, kAqua, 160, 50, 162, 52), 4);
  EXPECT_EQ(NonBlackInScene(image), 12);
}

TEST(ScenePixels, NumberSitsRightBelowTheSquareInTheTaonsColour) {
  TaonState t = fixtures::TaonsAt({{7, 0, 0, 0}});
  ViewState v = fixtures::StartView(100, 50);
  const QImage plain = DrawSceneImage(t, v, false, true);
  const QImage numbered = DrawSceneImage(t, v, true, true);
  EXPECT_EQ(Count(plain, kRed), 4);
  const int text = CountIn(numbered, kRed, 102, 52, 130, 80);
  EXPECT_GT(text, 4);
  EXPECT_EQ(Count(numbered, kRed), 4 + text);  // nothing left of or above the label
  EXPECT_EQ(CountIn(numbered, kRed, 100, 50, 102, 52), 4);
  // Nothing but the taon's colour on black.
  EXPECT_EQ(NonBlackInScene(numbered), Count(numbered, kRed));
}

TEST(ScenePixels, NumbersMayCoverSquaresButNeverTheReverse) {
  // Taon 1's label lands on taon 2's square.
  TaonState t = fixtures::TaonsAt({{1, 0, 0, 0}, {2, 0.05L, 0, 0.05L}});
  ViewState v = fixtures::StartView(100, 50);
  const QImage image = DrawSceneImage(t, v, true, true);
  ASSERT_EQ((std::pair{v.ScreenX[2], v.ScreenY[2]}), (std::pair{103, 53}));
  // Label "1" is drawn after taon 2's square: its opaque cell takes the
  // square's place, so lime survives only where the cell does not reach.
  const QFontMetrics metrics(QImageSurface::LabelFont(), &image);
  const bool covered = 103 + 1 < 102 + metrics.horizontalAdvance("1") && 53 + 1 < 52 + metrics.height();
  ASSERT_TRUE(covered);
  EXPECT_EQ(CountIn(image, kLime, 103, 53, 105, 55), 0);
}

TEST(ScenePixels, LaterTaonWinsOnTheSameSpot) {
  TaonState t = fixtures::TaonsAt({{1, 0.5L, 0, 0}, {2, 0.5L, 0, 0}, {3, 0.5L, 0, 0}});
  ViewState v = fixtures::StartView(100, 50);
  const QImage image = DrawSceneImage(t, v, false, true);
  EXPECT_EQ(CountIn(image, kRed, 130, 50, 132, 52), 4);  // taon 3 over taon 2 over taon 1
  EXPECT_EQ(NonBlackInScene(image), 4);
}

TEST(ScenePixels, AbsentTaonIsNotDrawnAndKeepsItsScreenPosition) {
  TaonState t = fixtures::TaonsAt({{1, 0, 0, 0}, {2, 1, 0, 0}});
  ViewState v = fixtures::StartView(100, 50);
  (void)DrawSceneImage(t, v, true, true);
  ASSERT_EQ(v.ScreenX[2], 160);
  t.Present[2] = 0;
  t.DisplayX[2] = -1;  // moved while absent: not reprojected
  const QImage image = DrawSceneImage(t, v, true, true);
  EXPECT_EQ(v.ScreenX[2], 160);
  EXPECT_EQ(Count(image, kLime), 0);
  EXPECT_EQ(CountIn(image, kRed, 100, 50, 102, 52), 4);
}

// The picture of the seed spiral, large: Scale 60 gives 30 pixels per unit.
struct Picture {
  QImage image;
  TaonState taons;
  ViewState view;
};

Picture DrawSpiral(bool numbers) {
  Picture p{fixtures::GreyImage(kImageWidth, kImageHeight), {}, fixtures::StartView(20, 60)};
  BuildFigure(p.taons, true, kSpiralFigure);
  p.view.Scale = 60;
  QImageSurface surface(p.image);
  DrawPicture(surface, p.taons, p.view, kArea, numbers, kSpiralFigure);
  return p;
}

struct Edge {
  int a, b;
};

std::vector<Edge> AllEdges() {
  std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}};
  for (int n = 4; n <= kSpiralPoints; ++n) {
    const Face f = BaseFace(n);
    edges.insert(edges.end(), {{f.A, n}, {f.B, n}, {f.C, n}});
  }
  return edges;
}

bool IsWhiteEdge(const Edge& e) {
  auto is = [&](int a, int b) { return (e.a == a && e.b == b) || (e.a == b && e.b == a); };
  return is(1, 2) || is(2, 10) || is(10, 16);
}

bool NearColour(const QImage& image, int x, int y, Colour colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (At(image, x + dx, y + dy) == colour) return true;
  return false;
}

// Distance of pixel (x, y) from the segment between two screen points.
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((x - ax) * dx + (y - ay) * dy) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Frames of taons scattered over the scene, some overlapping, some at or
// beyond its edges, some absent, taken one after another.
std::vector<SceneFrame> ScatteredFrames() {
  std::vector<SceneFrame> frames;
  std::uint32_t seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int f = 0; f < 12; ++f) {
    TaonState t = fixtures::AllPresent();
    for (int i = 1; i <= 60; ++i) {
      t.Present[i] = next(7) != 0;
      t.DisplayX[i] = (next(260) - 130) / 50.0L;  // some beyond the area
      t.DisplayZ[i] = (next(160) - 80) / 50.0L;
    }
    t.DisplayX[3] = t.DisplayX[4];  // two taons on one spot
    t.DisplayZ[3] = t.DisplayZ[4];
    ViewState v = fixtures::StartView(110, 65);
    SceneFrame frame;
    ProjectScene(t, v, kArea, false, f % 2 == 0, frame);
    frames.push_back(frame);
  }
  return frames;
}

TEST(ScenePixels, PaintingOnlyTheChangesGivesTheWholeDrawing) {
  // The image is larger than the area: what lies outside stays as drawn.
  const std::vector<SceneFrame> frames = ScatteredFrames();
  QImage changed = fixtures::GreyImage(kImageWidth, kImageHeight);
  QImage whole = changed;
  for (QImage* image : {&changed, &whole}) {
    QImageSurface surface(*image);
    PaintScene(surface, frames[0]);
  }
  for (std::size_t f = 1; f < frames.size(); ++f) {
    {
      QImageSurface surface(changed);
      ASSERT_TRUE(PaintSceneChanges(surface, frames[f - 1], frames[f]));
    }
    {
      QImageSurface surface(whole);
      PaintScene(surface, frames[f]);
    }
    ASSERT_TRUE(changed == whole) << "frame " << f;
  }
}

TEST(ScenePixels, OnlyTheChangesOfFramesWithoutNumbersOfOneArea) {
  const std::vector<SceneFrame> frames = ScatteredFrames();
  SceneFrame numbered = frames[1];
  numbered.ShowNumbers = true;
  SceneFrame larger = frames[1];
  larger.area.PanelTop += 1;
  QImage image = fixtures::GreyImage(kImageWidth, kImageHeight);
  const QImage before = image;
  QImageSurface surface(image);
  EXPECT_FALSE(PaintSceneChanges(surface, frames[0], numbered));
  EXPECT_FALSE(PaintSceneChanges(surface, numbered, frames[0]));
  EXPECT_FALSE(PaintSceneChanges(surface, frames[0], larger));
  EXPECT_TRUE(image == before);
}

TEST(PicturePixels, WhiteEdgesAreWhiteAndTheOthersRed) {
  const Picture p = DrawSpiral(false);
  const std::vector<Edge> edges = AllEdges();
  ASSERT_EQ(edges.size(), 51u);
  const ViewState& v = p.view;
  // Each edge shows its colour along its middle part.
  for (const Edge& e : edges) {
    const double ax = v.ScreenX[e.a], ay = v.ScreenY[e.a];
    const double bx = v.ScreenX[e.b], by = v.ScreenY[e.b];
    if (std::hypot(bx - ax, by - ay) < 10) continue;  // seen end-on: too short to sample
    const Colour colour = IsWhiteEdge(e) ? kWhite : kRed;
    int hits = 0, samples = 0;
    for (double f = 0.3; f <= 0.7001; f += 0.05, ++samples)
      hits += NearColour(p.image, static_cast<int>(std::lround(ax + f * (bx - ax))),
                         static_cast<int>(std::lround(ay + f * (by - ay))), colour);
    EXPECT_GE(hits, samples * 3 / 4) << e.a << "-" << e.b;
  }
  // Every white pixel lies on one of the three white edges.
  const int whites = Count(p.image, kWhite);
  EXPECT_GT(whites, 60);
  for (int y = 0; y < kArea.PanelTop; ++y)
    for (int x = 0; x < kArea.OuterWidth; ++x) {
      if (At(p.image, x, y) != kWhite) continue;
      double nearest = 1e9;
      for (const Edge& e : edges)
        if (IsWhiteEdge(e))
          nearest = std::min(nearest, DistanceToSegment(x, y, v.ScreenX[e.a], v.ScreenY[e.a],
                                                        v.ScreenX[e.b], v.ScreenY[e.b]));
      EXPECT_LE(nearest, 1.0) << x << "," << y;
    }
  // Only black, red and white in the scene.
  EXPECT_EQ(Count(p.image, kRed) + whites + Count(p.image, kBlack), kArea.OuterWidth * kArea.PanelTop);
}

TEST(PicturePixels, LimeLabelsAtTheExactScreenPoints) {
  const Picture plain = DrawSpiral(false);
  const Picture labelled = DrawSpiral(true);
  EXPECT_EQ(Count(plain.image, kLime), 0);
  EXPECT_GT(Count(labelled.image, kLime), 19 * 4);
  // Label 19's cell starts at point 19 itself; nothing lime above or left
  // of the topmost, leftmost label corner.
  int left = kImageWidth, top = kImageHeight;
  for (int k = 1; k <= 19; ++k) {
    left = std::min(left, static_cast<int>(labelled.view.ScreenX[k]));
    top = std::min(top, static_cast<int>(labelled.view.ScreenY[k]));
  }
  EXPECT_EQ(CountIn(labelled.image, kLime, 0, 0, left, kImageHeight), 0);
  EXPECT_EQ(CountIn(labelled.image, kLime, 0, 0, kImageWidth, top), 0);
  EXPECT_EQ(At(labelled.image, labelled.view.ScreenX[19], labelled.view.ScreenY[19]), kBlack);
}

TEST(PicturePixels, ZeroIncrementsRedrawTheSamePictureFromTheSamePoints) {
  Picture p = DrawSpiral(true);
  const TaonState before = p.taons;
  QImage again = fixtures::GreyImage(kImageWidth, kImageHeight);
  {
    QImageSurface surface(again);
    DrawPicture(surface, p.taons, p.view, kArea, true, kSpiralFigure);
    DrawPicture(surface, p.taons, p.view, kArea, true, kSpiralFigure);
  }
  EXPECT_TRUE(IdenticalBits(p.taons, before));
  EXPECT_TRUE(again == p.image);
}

}  // namespace
}  // namespace velmora
