// The scene's layers drawn onto a real image: with none the very pixels of
// today's scene, trails pixel for pixel, colours by a known speed.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "ImageProbe.h"
#include "QtTests.h"
#include "ViewFixtures.h"
#include "view/SceneLayers.h"
#include "view/SceneRenderer.h"
#include "view/qt/QImageSurface.h"

// The application object is there for the fonts of the drawn text.
VELMORA_GUI_APPLICATION();

namespace velmora {
namespace {

using fixtures::At;
using fixtures::CountIn;

constexpr int kImageWidth = 240, kImageHeight = 150;
constexpr SceneArea kArea{220, 130};

QImage Plain(const TaonState& t, ViewState v, bool numbers, bool taoscope) {
  QImage image = fixtures::GreyImage(kImageWidth, kImageHeight);
  QImageSurface surface(image);
  DrawScene(surface, t, v, kArea, numbers, taoscope);
  return image;
}

QImage Layered(const TaonState& t, ViewState v, const SceneLayers& layers, bool numbers = false,
               bool taoscope = false) {
  QImage image = fixtures::GreyImage(kImageWidth, kImageHeight);
  QImageSurface surface(image);
  DrawLayeredScene(surface, t, v, kArea, numbers, taoscope, layers);
  return image;
}

Colour Times(Colour c, int quarters) {
  const auto f = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * quarters / 4); };
  return {f(c.Red), f(c.Green), f(c.Blue)};
}

// No trails (none kept, or fewer than two points) and colours by group:
// today's scene, pixel for pixel, numbers and both schemes included.
TEST(SceneLayerPixels, WithoutLayersTheSceneIsTodays) {
  TaonState t = fixtures::AllPresent();
  t.Present[7] = 0;
  ViewState v = fixtures::StartView(110, 65);
  v.Scale = 7;
  TrailStore one(5);
  one.Add(t);
  const TrailStore none(0);
  for (const TrailStore* trails : std::array<const TrailStore*, 3>{nullptr, &none, &one}) {
    for (bool numbers : {false, true}) {
      for (bool taoscope : {false, true}) {
        SceneLayers layers;
        layers.trails = trails;
        EXPECT_TRUE(Layered(t, v, layers, numbers, taoscope) == Plain(t, v, numbers, taoscope))
            << numbers << taoscope;
      }
    }
  }
}

// Two taons, one of group 1 (yellow) and one of group 2 (fuchsia), each
// 0.1 (6 pixels at scale 120) further along x at every step: the trail of
// the last four positions is three lines of six pixels, a quarter, a half
// and three quarters bright from the oldest, ending where the square
// begins; nothing above or below it.
TEST(SceneLayerPixels, ATrailFadesAlongTheLastPositions) {
  TaonState t = fixtures::TaonsAt({{1, 0, 0, 0}, {21, 0, 0, 0.5L}});
  TrailStore trails(4);
  for (int k = 0; k <= 3; ++k) {
    t.DisplayX[1] = t.DisplayX[21] = k * 0.1L;
    trails.Add(t);
  }
  SceneLayers layers;
  layers.trails = &trails;
  for (Extended scale : {120.0L, 240.0L}) {
    ViewState v = fixtures::StartView(100, 50);
    v.Scale = scale;
    // Zoomed in twice, the trail is twice as long and taon 21 twice as far down.
    const int step = scale == 120 ? 6 : 12;
    const QImage image = Layered(t, v, layers);
    for (const auto& [y, colour] : {std::pair{50, kYellow}, std::pair{50 + 5 * step, kFuchsia}}) {
      for (int age = 3; age >= 1; --age) {
        const int from = 100 + (3 - age) * step;
        EXPECT_EQ(CountIn(image, Times(colour, 4 - age), from, y, from + step, y + 1), step) << age << " " << y;
      }
      EXPECT_EQ(At(image, 100 + 3 * step, y), colour);
      EXPECT_EQ(CountIn(image, kBlack, 100, y - 1, 100 + 3 * step, y), 3 * step);
      EXPECT_EQ(CountIn(image, kBlack, 90, y, 100, y + 1), 10);
    }
  }
}

// Speeds 0, 1 and 2: blue, lime and red, the bar from blue to red; by
// kinetic energy 0, 1/2 and 2 the middle taon is a quarter up the ramp,
// aqua. Equal speeds all take the middle colour.
TEST(SceneLayerPixels, ColoursBySpeedAndKineticEnergy) {
  TaonState t = fixtures::TaonsAt({{1, -1, 0, 0}, {2, 0, 0, 0}, {3, 1, 0, 0}});
  t.VeloY[2] = 1;
  t.VeloZ[3] = -2;
  const ViewState v = fixtures::StartView(100, 60);
  SceneLayers layers;
  layers.colourBy = ColourBy::Speed;
  const QImage speed = Layered(t, v, layers);
  EXPECT_EQ(CountIn(speed, Colour{0, 0, 255}, 40, 60, 42, 62), 4);
  EXPECT_EQ(CountIn(speed, kLime, 100, 60, 102, 62), 4);
  EXPECT_EQ(CountIn(speed, kRed, 160, 60, 162, 62), 4);
  EXPECT_EQ(At(speed, kColourBarLeft, kColourBarTop), (Colour{0, 0, 255}));
  EXPECT_EQ(At(speed, kColourBarLeft + kColourBarWidth - 1, kColourBarTop + kColourBarHeight - 1), kRed);
  // The caption's text lies right of the bar.
  EXPECT_LT(CountIn(speed, kBlack, kColourBarLeft + kColourBarWidth + 4, 0, kArea.OuterWidth, 16),
            (kArea.OuterWidth - kColourBarLeft - kColourBarWidth - 4) * 16);

  layers.colourBy = ColourBy::Kinetic;
  EXPECT_EQ(CountIn(Layered(t, v, layers), kAqua, 100, 60, 102, 62), 4);

  t.VeloY[1] = t.VeloY[2] = 1;
  t.VeloZ[3] = 1;
  layers.colourBy = ColourBy::Speed;
  const QImage same = Layered(t, v, layers);
  for (int x : {40, 100, 160}) EXPECT_EQ(At(same, x, 60), kLime) << x;
}

}  // namespace
}  // namespace velmora
