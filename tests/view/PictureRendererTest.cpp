/*
 * Checks a whole drawn picture through a surface that records its calls instead of painting. The
 * pen path is compared with one written out by hand, using points whose screen x equals their own
 * number. Further tests cover the order of clearing, lines and labels, and what a draw changes in
 * the state passed to it: the increments turn the stored points, so repeated draws build on each
 * other, while entries beyond point 19 stay as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ViewFixtures.h"
#include "figures/FigureBuilder.h"
#include "view/PictureRenderer.h"
#include "view/RecordingSurface.h"

namespace velmora {
namespace {

constexpr SceneArea kArea{703, 185};

// Display point k at (k, 0, 0): with the identity, Scale 2 and the centre at
// the origin, its screen position is (k, 0), so each line tells its points.
TaonState NumberedPoints() {
  TaonState t;
  t.TaonCount = 60;
  for (int k = 1; k <= 60; ++k) t.DisplayX[k] = k;
  return t;
}

// The screen offset is the coordinate times Scale / 2, so Scale 2 makes one unit one pixel and
// point 7 lands at x = 7.
ViewState NumberedView() {
  ViewState v = fixtures::StartView(0, 0);
  v.Scale = 2;
  return v;
}

// One line of the pen path, its ends given as point numbers. A stroke that is not white is red.
struct Stroke {
  int from, to;
  bool white;
  bool operator==(const Stroke&) const = default;
};

// The pen path of the picture, written out point by point: the triangle,
// then per point n its base face a, b, c: a-n; b-n, c, n (n, c for 6 and 7).
std::vector<Stroke> ExpectedPath() {
  // Row n holds the three earlier points that point n is joined to; rows 0 to 3 are empty because
  // the triangle is written out separately. Point 8 with {2, 6, 7} gives the strokes 2-8, 6-8, 8-7
  // and 7-8.
  const int faces[20][3] = {{}, {}, {}, {}, {1, 2, 3}, {1, 2, 3}, {1, 2, 5}, {1, 2, 6},
                            {2, 6, 7}, {2, 6, 8}, {2, 8, 9}, {2, 8, 10}, {2, 10, 11},
                            {2, 10, 12}, {10, 12, 13}, {10, 12, 14}, {10, 14, 15},
                            {10, 14, 16}, {10, 16, 17}, {10, 16, 18}};
  std::vector<Stroke> path = {{1, 2, true}, {2, 3, false}, {3, 1, false}};
  for (int n = 4; n <= 19; ++n) {
    const int a = faces[n][0], b = faces[n][1], c = faces[n][2];
    // Point 10 has a = 2 and point 16 has a = 10, so the white strokes 2-10 and 10-16 carry on
    // from the triangle's white 1-2.
    path.push_back({a, n, n == 10 || n == 16});
    path.push_back({b, n, false});
    if (n == 6 || n == 7) {
      // For 6 and 7 the third stroke has no length and the edge to c is drawn once, not there and
      // back. Each point still adds four strokes.
      path.push_back({n, n, false});
      path.push_back({n, c, false});
    } else {
      path.push_back({n, c, false});
      path.push_back({c, n, false});
    }
  }
  return path;
}

std::vector<Stroke> RecordedPath(const RecordingSurface& s) {
  std::vector<Stroke> path;
  for (const RecordedLine& line : s.Lines) {
    // A stroke is identified by x alone, which holds only while every point lies at y = 0.
    EXPECT_EQ(line.FromY, 0);
    EXPECT_EQ(line.ToY, 0);
    EXPECT_TRUE(line.Pen == kWhite || line.Pen == kRed);
    path.push_back({line.FromX, line.ToX, line.Pen == kWhite});
  }
  return path;
}

TEST(DrawPicture, FollowsThePenPathWithThreeWhiteEdges) {
  TaonState t = NumberedPoints();
  ViewState v = NumberedView();
  RecordingSurface s;
  DrawPicture(s, t, v, kArea, false, kSpiralFigure);
  EXPECT_EQ(RecordedPath(s), ExpectedPath());

  std::set<std::pair<int, int>> edges, white;
  for (const Stroke& stroke : RecordedPath(s)) {
    if (stroke.from == stroke.to) continue;
    // Puts the lower number first, so that an edge drawn there and back counts once.
    const auto edge = std::minmax(stroke.from, stroke.to);
    edges.insert(edge);
    if (stroke.white) white.insert(edge);
  }
  // Three triangle edges and three for each of the 16 points from 4 to 19: 3 + 16 * 3 = 51.
  EXPECT_EQ(edges.size(), 51u);
  EXPECT_EQ(white, (std::set<std::pair<int, int>>{{1, 2}, {2, 10}, {10, 16}}));
}

TEST(DrawPicture, ClearsFirstAndLabelsLastInLime) {
  TaonState t = NumberedPoints();
  ViewState v = NumberedView();
  RecordingSurface s;
  DrawPicture(s, t, v, kArea, true, kSpiralFigure);
  // One clearing rectangle, 3 + 16 * 4 = 67 lines and 19 labels. The assertion ends the test
  // before the indexing below could run past a shorter record.
  ASSERT_EQ(s.Calls.size(), 1u + 67u + 19u);
  EXPECT_EQ(s.Calls.front(), DrawCall::Rectangle);
  EXPECT_EQ(s.Rectangles[0].Right, 703);
  EXPECT_EQ(s.Rectangles[0].Bottom, 185);
  for (std::size_t k = 1; k <= 67; ++k) EXPECT_EQ(s.Calls[k], DrawCall::Line) << k;
  for (int k = 1; k <= 19; ++k) {
    const RecordedText& label = s.Texts[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(label.Text, std::to_string(k));
    EXPECT_EQ(label.X, k);  // at the point itself, no offset
    EXPECT_EQ(label.Y, 0);
    EXPECT_EQ(label.Font, kLime);
    EXPECT_EQ(label.Background, kBlack);
  }
}

TEST(DrawPicture, ZeroIncrementsKeepThePointsBitForBit) {
  TaonState t;
  BuildFigure(t, true, kSpiralFigure);
  // Entries 25 here and 20 below lie beyond the 19 drawn points; their odd values would show a
  // draw that touched them.
  t.DisplayX[25] = 3;
  const TaonState before = t;
  ViewState v = fixtures::StartView();
  v.ScreenX[20] = 123;
  RecordingSurface first, third;
  // Two draws share this surface. Its first 67 lines are compared with those of the third draw, so
  // any drift between calls would show.
  DrawPicture(first, t, v, kArea, true, kSpiralFigure);
  DrawPicture(first, t, v, kArea, true, kSpiralFigure);
  DrawPicture(third, t, v, kArea, true, kSpiralFigure);
  EXPECT_TRUE(IdenticalBits(t, before));
  EXPECT_EQ(v.ScreenX[20], 123);
  EXPECT_EQ(v.ScreenX[2], 412);
  ASSERT_EQ(third.Lines.size(), 67u);
  for (std::size_t k = 0; k < 67; ++k) {
    EXPECT_EQ(first.Lines[k].ToX, third.Lines[k].ToX);
    EXPECT_EQ(first.Lines[k].ToY, third.Lines[k].ToY);
  }
}

TEST(DrawPicture, StandingIncrementsTurnThePictureOnEveryCall) {
  TaonState t;
  BuildFigure(t, true, kSpiralFigure);
  t.DisplayX[20] = 1;  // beyond the picture: not turned
  ViewState v = fixtures::StartView(100, 100);
  v.DeltaPhi = std::numbers::pi_v<long double> / 2;
  RecordingSurface s;
  DrawPicture(s, t, v, kArea, false, kSpiralFigure);
  EXPECT_NEAR(static_cast<double>(t.DisplayX[2]), 0.0, 1e-18);  // (1, 0, 0) -> (0, 1, 0)
  EXPECT_NEAR(static_cast<double>(t.DisplayY[2]), 1.0, 1e-18);
  EXPECT_EQ(v.ScreenX[2], 100);
  DrawPicture(s, t, v, kArea, false, kSpiralFigure);
  EXPECT_NEAR(static_cast<double>(t.DisplayX[2]), -1.0, 1e-18);
  // The first draw stored the turned points, so the second turns them by another quarter: point 2
  // is now at x = -1, which is 60 pixels left of the centre at 100.
  EXPECT_EQ(v.ScreenX[2], 40);
  EXPECT_EQ(t.DisplayX[20], 1.0L);
  // The matrix is the increments' one, whatever the view angles say.
  EXPECT_NEAR(static_cast<double>(v.RotM21), 1.0, 1e-18);
}

TEST(DrawPicture, AnotherFigureKindOnlyBuildsTheMatrixAndClears) {
  TaonState t;
  BuildFigure(t, true, kSpiralFigure);
  const TaonState before = t;
  ViewState v = fixtures::StartView();
  v.DeltaPsi = 0.3L;
  // A marker value: it must survive, since no point is projected for this figure kind.
  v.ScreenX.Fill(5);
  RecordingSurface s;
  DrawPicture(s, t, v, kArea, true, 2);
  EXPECT_EQ(s.Calls, std::vector<DrawCall>{DrawCall::Rectangle});
  EXPECT_TRUE(IdenticalBits(t, before));
  // The tolerance is wider than above because the expected sine is computed in double.
  EXPECT_NEAR(static_cast<double>(v.RotM13), std::sin(0.3), 1e-15);
  EXPECT_EQ(v.ScreenX[1], 5);
}

}  // namespace
}  // namespace velmora
