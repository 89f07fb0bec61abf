/*
 * Draws scenes onto a RecordingSurface, which logs calls, coordinates and colours instead of
 * painting, and checks that log together with the screen positions left in the view. Drawing has
 * two stages: the present taons are projected into ViewState and a SceneFrame, and then the clear,
 * the squares and the numbers reach the surface. With no turn, a point lands at centre + pan +
 * coordinate * Scale / 2, so at scale 120 one unit is 60 pixels. RotateAndProject is a separate
 * path: it turns the display points themselves by the increment matrix and goes by a count, not by
 * presence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "ViewFixtures.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"
#include "view/Projection.h"
#include "view/RecordingSurface.h"
#include "view/SceneRenderer.h"

namespace velmora {
namespace {

constexpr SceneArea kArea{703, 185};
constexpr bool kTaoscope = true;
constexpr bool kGravoscope = false;

TEST(ClearScene, BlackRectangleOverTheSceneAreaLeavingPenAndBrushBlack) {
  RecordingSurface s;
  // Neither colour is black beforehand, so the black found after the call must have been set by
  // ClearScene itself.
  s.SetPenColour(kRed);
  s.SetBrushColour(kAqua);
  ClearScene(s, kArea);
  ASSERT_EQ(s.Calls, std::vector<DrawCall>{DrawCall::Rectangle});
  const RecordedRectangle& r = s.Rectangles[0];
  EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<int>{0, 0, 703, 185}));
  EXPECT_EQ(r.Pen, kBlack);
  EXPECT_EQ(r.Brush, kBlack);
  EXPECT_EQ(s.Pen(), kBlack);
  EXPECT_EQ(s.Brush(), kBlack);
}

TEST(DrawScene, NumberedTaonGetsItsSquareAndItsNumberBesideIt) {
  // Taon 7 projects onto (100, 50).
  TaonState t = fixtures::TaonsAt({{7, 0, 0, 0}});
  for (bool taoscope : {kTaoscope, kGravoscope}) {
    ViewState v = fixtures::StartView(100, 50);
    RecordingSurface s;
    DrawScene(s, t, v, kArea, true, taoscope);
    const Colour colour = taoscope ? kRed : kYellow;
    ASSERT_EQ(s.Calls, (std::vector<DrawCall>{DrawCall::Rectangle, DrawCall::Pixel, DrawCall::Pixel,
                                              DrawCall::Pixel, DrawCall::Pixel, DrawCall::Text}));
    // The square grows right and down from the projected point, row by row. The number starts two
    // pixels right and two down, at (102, 52), just past the square's corner.
    const int expected[4][2] = {{100, 50}, {101, 50}, {100, 51}, {101, 51}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.Pixels[k].X, expected[k][0]) << k;
      EXPECT_EQ(s.Pixels[k].Y, expected[k][1]) << k;
      EXPECT_EQ(s.Pixels[k].Paint, colour) << k;
    }
    EXPECT_EQ(s.Texts[0].Text, "7");
    EXPECT_EQ(s.Texts[0].X, 102);
    EXPECT_EQ(s.Texts[0].Y, 52);
    EXPECT_EQ(s.Texts[0].Font, colour);
    EXPECT_EQ(s.Texts[0].Background, kBlack);
  }
}

TEST(DrawScene, WithoutNumbersOnlySquares) {
  TaonState t = fixtures::AllPresent();
  ViewState v = fixtures::StartView();
  RecordingSurface s;
  DrawScene(s, t, v, kArea, false, kTaoscope);
  // Four pixels for each of the 60 taons.
  EXPECT_EQ(s.Pixels.size(), 240u);
  EXPECT_TRUE(s.Texts.empty());
}

struct SchemeCase {
  bool taoscope;
  int taon;
  Colour colour;
};

class TaonColours : public ::testing::TestWithParam<SchemeCase> {};

// With all 60 taons present the log can be indexed by number: taon n owns pixels (n - 1) * 4 to (n
// - 1) * 4 + 3, so taon 21 has 80 to 83, and text n - 1. An absent taon would shift the entries
// after it.
TEST_P(TaonColours, SquareAndNumberTakeTheSchemesColour) {
  const SchemeCase c = GetParam();
  EXPECT_EQ(TaonColour(c.taon, 60, c.taoscope), c.colour);
  TaonState t = fixtures::AllPresent();
  ViewState v = fixtures::StartView();
  RecordingSurface s;
  DrawScene(s, t, v, kArea, true, c.taoscope);
  ASSERT_EQ(s.Pixels.size(), 240u);
  ASSERT_EQ(s.Texts.size(), 60u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Pixels[(c.taon - 1) * 4 + k].Paint, c.colour);
  EXPECT_EQ(s.Texts[c.taon - 1].Text, std::to_string(c.taon));
  EXPECT_EQ(s.Texts[c.taon - 1].Font, c.colour);
}

// Taoscope goes by odd and even numbers, Gravoscope by thirds of the 60 taons. The Gravoscope
// cases are the first and last taon of each third, where an off-by-one in the limits would show.
INSTANTIATE_TEST_SUITE_P(
    Schemes, TaonColours,
    ::testing::Values(SchemeCase{kTaoscope, 1, kRed}, SchemeCase{kTaoscope, 2, kLime},
                      SchemeCase{kTaoscope, 59, kRed}, SchemeCase{kTaoscope, 60, kLime},
                      SchemeCase{kGravoscope, 1, kYellow}, SchemeCase{kGravoscope, 20, kYellow},
                      SchemeCase{kGravoscope, 21, kFuchsia}, SchemeCase{kGravoscope, 40, kFuchsia},
                      SchemeCase{kGravoscope, 41, kAqua}, SchemeCase{kGravoscope, 60, kAqua}));

// A number painted early could be overwritten by a later taon's square. The log therefore has to
// be the clear at index 0, squares at 1 to 240 and numbers at 241 to 300, in taon order.
TEST(DrawScene, AllSquaresComeBeforeAnyNumber) {
  TaonState t = fixtures::AllPresent();
  ViewState v = fixtures::StartView();
  RecordingSurface s;
  DrawScene(s, t, v, kArea, true, kGravoscope);
  ASSERT_EQ(s.Calls.size(), 1u + 240u + 60u);
  EXPECT_EQ(s.Calls.front(), DrawCall::Rectangle);
  for (std::size_t k = 1; k <= 240; ++k) EXPECT_EQ(s.Calls[k], DrawCall::Pixel) << k;
  for (std::size_t k = 241; k < s.Calls.size(); ++k) EXPECT_EQ(s.Calls[k], DrawCall::Text) << k;
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(s.Texts[i - 1].Text, std::to_string(i));
}

TEST(DrawScene, AbsentTaonIsNeitherDrawnNorNumberedNorReprojected) {
  TaonState t = fixtures::TaonsAt({{3, 1, 0, 0}, {5, -1, 0, 0}});
  t.DisplayX[4] = 0.5L;  // an absent taon's display point is not looked at
  ViewState v = fixtures::StartView();
  // Marker values that no projection here would give, so an unwanted write to taon 4 shows up.
  v.ScreenX[4] = -77;
  v.ScreenY[4] = 88;
  RecordingSurface s;
  DrawScene(s, t, v, kArea, true, kTaoscope);
  EXPECT_EQ(s.Pixels.size(), 8u);
  ASSERT_EQ(s.Texts.size(), 2u);
  EXPECT_EQ(s.Texts[0].Text, "3");
  EXPECT_EQ(s.Texts[1].Text, "5");
  EXPECT_EQ(v.ScreenX[4], -77);
  EXPECT_EQ(v.ScreenY[4], 88);
  // Centre 352 plus or minus one unit of 60 pixels.
  EXPECT_EQ(v.ScreenX[3], 412);
  EXPECT_EQ(v.ScreenX[5], 292);
}

TEST(DrawScene, NoTaonPresentGivesABlackAreaAndKeepsScreenPositions) {
  TaonState t = fixtures::TaonsAt({});
  ViewState v = fixtures::StartView();
  v.ScreenX.Fill(9);
  v.ScreenY.Fill(-9);
  const ViewState before = v;
  RecordingSurface s;
  DrawScene(s, t, v, kArea, true, kTaoscope);
  EXPECT_EQ(s.Calls, std::vector<DrawCall>{DrawCall::Rectangle});
  EXPECT_EQ(v.ScreenX, before.ScreenX);
  EXPECT_EQ(v.ScreenY, before.ScreenY);
}

TEST(DrawScene, UsesTheViewAnglesAndLeavesTheDisplayPointsAlone) {
  TaonState t = fixtures::AllPresent();
  const TaonState before = t;
  ViewState v = fixtures::StartView();
  v.ViewPsi = 0.7L;
  v.DeltaPsi = 0.2L;  // the increments play no part in the scene
  RecordingSurface s;
  DrawScene(s, t, v, kArea, false, kTaoscope);
  EXPECT_TRUE(IdenticalBits(t, before));
  // A matrix built afresh from the same angles must match the one DrawScene left behind. StartView
  // had left the identity, so a nonzero RotM13, the sine of psi, shows that DrawScene rebuilt it.
  ViewState w = v;
  BuildViewMatrix(w);
  EXPECT_EQ(v.RotM13, w.RotM13);
  EXPECT_NE(v.RotM13, 0.0L);
}

TEST(DrawScene, ProjectionFaultLeavesTheSurfaceUntouched) {
  // Taon 60's coordinate and the scale are both finite, but their product, near 1e8000, is beyond
  // the extended range. Taon 1 sits at zero, so the huge scale does not hurt it and it lands on
  // the centre.
  TaonState t = fixtures::TaonsAt({{1, 0, 0, 0}, {60, 1e4000L, 0, 0}});
  ViewState v = fixtures::StartView();
  v.Scale = 1e4000L;
  RecordingSurface s;
  try {
    DrawScene(s, t, v, kArea, true, kTaoscope);
    ADD_FAILURE() << "no fault";
  } catch (const FloatingPointFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
  // Even the clear is held back until all projections have succeeded, so a fault leaves the
  // previous picture standing.
  EXPECT_TRUE(s.Calls.empty());
  EXPECT_EQ(v.ScreenX[1], 352);  // projected before the fault
}

// A fault anywhere in the projections is reported for the first faulting
// operation, with the taons before it projected and the ones after it and
// the frame as they were.
TEST(ProjectScene, AFaultStopsAtTheFirstFaultingTaon) {
  struct Case {
    const char* name;
    Extended x;
    const char* message;
  };
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  // The first value overflows when scaled, since 60 * 1e4931 is above the extended maximum of
  // about 1.19e4932. The second scales to 6e31, which is finite but too large for a 64-bit
  // integer, and a NaN has no integer value at all.
  for (const Case& c : {Case{"overflow", 1e4931L, "Floating point overflow"},
                        Case{"beyond 64 bits", 1e30L, "Invalid floating point operation"},
                        Case{"not a number", nan, "Invalid floating point operation"}}) {
    SCOPED_TRACE(c.name);
    // Taon 31 would overflow too. In the two invalid-operation cases the message therefore tells
    // which taon was reported: an overflow would mean that 31 had been taken before 30.
    TaonState t = fixtures::TaonsAt({{1, 1, 0, 0}, {30, c.x, 0, 0}, {31, 1e4931L, 0, 0}, {60, 2, 0, 0}});
    ViewState v = fixtures::StartView();
    v.ScreenX[30] = v.ScreenX[31] = v.ScreenX[60] = -7;
    SceneFrame frame;
    // A marker: the count must survive the fault, so a caller's earlier frame is not replaced by a
    // half-built one.
    frame.marks = 5;
    x87::ClearFlags();
    try {
      ProjectScene(t, v, kArea, false, kTaoscope, frame);
      ADD_FAILURE() << "no fault";
    } catch (const FloatingPointFault& fault) {
      EXPECT_STREQ(fault.what(), c.message);
    }
    EXPECT_EQ(v.ScreenX[1], 352 + 60);
    EXPECT_EQ(v.ScreenX[30], -7);
    EXPECT_EQ(v.ScreenX[31], -7);
    EXPECT_EQ(v.ScreenX[60], -7);
    EXPECT_EQ(frame.marks, 5);
  }
}

// The frame holds every present taon's position as the checked projection
// gives it, for points all over the scale, turned view included.
TEST(ProjectScene, FrameHoldsTheCheckedPositions) {
  TaonState t = fixtures::AllPresent();
  t.Present[7] = 0;
  std::uint64_t seed = 12345;
  for (int i = 1; i <= 60; ++i) {
    // A linear congruential step that wraps modulo 2^64, which is well defined for unsigned
    // integers. The points are the same on each run, so a failure can be repeated.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 53 bits, so the signed cast cannot turn negative and spread lies between 0
    // and about 9007. At this scale the positions stay well inside 32 bits.
    const Extended spread = static_cast<Extended>(static_cast<std::int64_t>(seed >> 11)) * 1e-12L;
    t.DisplayX[i] = spread / i;
    t.DisplayY[i] = -spread / (i * i);
    t.DisplayZ[i] = spread * 1e-3L / 3;
  }
  ViewState v = fixtures::StartView();
  v.ViewTheta = 0.3L;
  v.ViewPsi = 1.1L;
  v.PanX = 0.5L;
  v.Scale = 97.25L;
  // The copy is taken before ProjectScene runs and gets its own matrix, so the expected positions
  // come from projecting point by point and owe nothing to the frame.
  ViewState checked = v;
  BuildViewMatrix(checked);
  SceneFrame frame;
  ProjectScene(t, v, kArea, true, kGravoscope, frame);
  ASSERT_EQ(frame.marks, 59);
  // Marks are packed without gaps while i counts taon numbers: past the absent taon 7, taon i is
  // found at mark i - 2, so taon 8 is mark 6.
  int k = 0;
  for (int i = 1; i <= 60; ++i) {
    if (!t.IsPresent(i)) continue;
    ProjectPoint(checked, i, RotatePoint(checked, t.DisplayX[i], t.DisplayY[i], t.DisplayZ[i]));
    EXPECT_EQ(v.ScreenX[i], checked.ScreenX[i]) << i;
    EXPECT_EQ(v.ScreenY[i], checked.ScreenY[i]) << i;
    EXPECT_EQ(frame.mark[k].number, i);
    EXPECT_EQ(frame.mark[k].x, checked.ScreenX[i]);
    EXPECT_EQ(frame.mark[k].y, checked.ScreenY[i]);
    EXPECT_EQ(frame.mark[k].colour, TaonColour(i, 60, kGravoscope));
    ++k;
  }
}

TEST(DrawScene, ScreenPositionsNearTheWrapStayThirtyTwoBit) {
  TaonState t = fixtures::TaonsAt({{2, 0, 0, 0}});
  ViewState v = fixtures::StartView(0, 0);
  // The pan is added in pixels, so the taon lands on the largest 32-bit position. One pixel
  // further right wraps to the smallest one, and the number, two further, to the one above that.
  v.PanX = 2147483647;
  RecordingSurface s;
  DrawScene(s, t, v, kArea, true, kTaoscope);
  ASSERT_EQ(s.Pixels.size(), 4u);
  EXPECT_EQ(s.Pixels[1].X, -2147483647 - 1);
  EXPECT_EQ(s.Texts[0].X, -2147483647);
}

TEST(RotateAndProject, CountZeroOrBelowChangesNothing) {
  for (std::int32_t n : {0, -5}) {
    TaonState t = fixtures::AllPresent();
    const TaonState before = t;
    ViewState v = fixtures::StartView();
    // A real turn is prepared, so a single point processed by mistake would change its bits.
    v.DeltaPhi = 1;
    BuildDeltaMatrix(v);
    const ViewState view = v;
    RotateAndProject(t, v, n);
    EXPECT_TRUE(IdenticalBits(t, before));
    EXPECT_EQ(v.ScreenX, view.ScreenX);
    EXPECT_EQ(v.ScreenY, view.ScreenY);
  }
}

TEST(RotateAndProject, IdentityKeepsThePointsAndProjectsOnlyTheFirstN) {
  TaonState t = fixtures::AllPresent();
  t.Present[2] = 0;  // presence plays no part
  const TaonState before = t;
  ViewState v = fixtures::StartView(0, 0);
  // Scale 2 makes one unit one pixel, so with the centre at 0 taon i lands on x = i. The -1 filled
  // in below marks the positions from 20 up that must not be written.
  v.Scale = 2;
  v.ScreenX.Fill(-1);
  RotateAndProject(t, v, 19);
  EXPECT_TRUE(IdenticalBits(t, before));
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(v.ScreenX[i], i) << i;
  for (int i = 20; i <= 60; ++i) EXPECT_EQ(v.ScreenX[i], -1) << i;
}

TEST(RotateAndProject, RotationAccumulatesInTheDisplayArrays) {
  TaonState t = fixtures::TaonsAt({{1, 1, 0, 0}});
  t.DisplayX[2] = 5;  // beyond n: left alone
  ViewState v = fixtures::StartView(100, 100);
  v.DeltaPhi = std::numbers::pi_v<long double> / 2;  // x -> y -> -x about z
  BuildDeltaMatrix(v);
  RotateAndProject(t, v, 1);
  // Pi / 2 is rounded, so its cosine is a tiny residue and not zero, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(t.DisplayX[1]), 0.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(t.DisplayY[1]), 1.0, 1e-18);
  EXPECT_EQ(v.ScreenX[1], 100);
  RotateAndProject(t, v, 1);
  EXPECT_NEAR(static_cast<double>(t.DisplayX[1]), -1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(t.DisplayY[1]), 0.0, 1e-18);
  // The second call starts from the point the first one stored: x has gone from 1 through 0 to -1,
  // and 100 - 60 = 40.
  EXPECT_EQ(v.ScreenX[1], 40);
  EXPECT_EQ(t.DisplayX[2], 5.0L);
  EXPECT_EQ(t.CoordX[1], 1.0L);  // only the display copy turns
}

}  // namespace
}  // namespace velmora
