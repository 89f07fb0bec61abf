// Keeping the cloud in view: a fitted cloud lands inside the scene with its
// margin whatever the angles, a followed centroid lands on the centre, a
// cloud that cannot be placed changes nothing, and the taon under a pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ViewFixtures.h"
#include "view/CloudFit.h"
#include "view/SceneRenderer.h"

namespace velmora {
namespace {

using fixtures::Placed;
using fixtures::TaonsAt;

// A cloud far off the origin and spread unevenly over the three axes.
TaonState FarCloud() {
  return TaonsAt({{1, 40, 3, -7}, {2, 52, -9, 1}, {5, 47, 0, 12}, {30, 44, 6, -2}, {60, 61, 2, 4}});
}

struct Box {
  int left, top, right, bottom;
};

// The squares the scene draws, as ProjectScene places them.
Box DrawnBox(const TaonState& t, ViewState& v) {
  SceneFrame frame;
  ProjectScene(t, v, SceneArea{2 * v.CenterX, 2 * v.CenterY}, false, false, frame);
  Box b{frame.mark[0].x, frame.mark[0].y, frame.mark[0].x, frame.mark[0].y};
  for (int k = 0; k < frame.marks; ++k) {
    b = {std::min(b.left, frame.mark[k].x), std::min(b.top, frame.mark[k].y), std::max(b.right, frame.mark[k].x),
         std::max(b.bottom, frame.mark[k].y)};
  }
  return b;
}

TEST(CloudFit, FitsTheCloudIntoTheSceneWithItsMarginAtAnyAngle) {
  for (const Extended theta : {0.0L, 0.7L, -2.1L}) {
    ViewState v = fixtures::StartView(352, 92);
    v.ViewTheta = theta;
    v.ViewPhi = theta / 3;
    const TaonState t = FarCloud();
    ASSERT_GT(DrawnBox(t, v).left, 2 * 352) << "starts out of view";
    ASSERT_TRUE(FitCloud(t, v));
    const Box b = DrawnBox(t, v);
    // Inside the scene, the margin kept, and the cloud filling one axis.
    EXPECT_GE(b.left, 352 - 0.8 * 352 - 1);
    EXPECT_LE(b.right, 352 + 0.8 * 352 + 1);
    EXPECT_GE(b.top, 92 - 0.8 * 92 - 1);
    EXPECT_LE(b.bottom, 92 + 0.8 * 92 + 1);
    const bool fillsAcross = b.right - b.left >= 2 * 0.8 * 352 - 2;
    const bool fillsDown = b.bottom - b.top >= 2 * 0.8 * 92 - 2;
    EXPECT_TRUE(fillsAcross || fillsDown);
    EXPECT_NEAR((b.left + b.right) / 2.0, 352, 1.0);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 92, 1.0);
    EXPECT_EQ(v.ViewTheta, theta);
  }
}

TEST(CloudFit, FollowingPutsTheCentroidOnTheCentreAndKeepsTheScale) {
  ViewState v = fixtures::StartView(300, 100);
  // The centroid of these three is (2, 0, -1).
  const TaonState t = TaonsAt({{1, 1, 5, -1}, {2, 2, -2, -3}, {3, 3, -3, 1}});
  ASSERT_TRUE(CentreOnCentroid(t, v));
  EXPECT_EQ(v.Scale, 120);
  EXPECT_EQ(v.PanX, -2 * 60);
  EXPECT_EQ(v.PanY, 1 * 60);
  const TaonState centroid = TaonsAt({{1, 2, 0, -1}});
  const Box b = DrawnBox(centroid, v);
  EXPECT_EQ(b.left, 300);
  EXPECT_EQ(b.top, 100);
}

TEST(CloudFit, OneTaonKeepsTheScaleAndIsCentred) {
  ViewState v = fixtures::StartView(300, 100);
  TaonState t = TaonsAt({{7, 9, 1, -4}});
  ASSERT_TRUE(FitCloud(t, v));
  EXPECT_EQ(v.Scale, 120);
  const Box b = DrawnBox(t, v);
  EXPECT_EQ(b.left, 300);
  EXPECT_EQ(b.top, 100);
}

TEST(CloudFit, ACloudThatCannotBePlacedChangesNothing) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended huge = std::numeric_limits<Extended>::max();
  struct Case {
    const char* name;
    TaonState taons;
    bool noCentroid;  // the centroid cannot be placed either
  };
  const Case cases[] = {
      {"none present", TaonsAt({}), true},
      {"infinite", TaonsAt({{1, inf, 0, 0}, {2, 1, 0, 0}}), true},
      {"NaN", TaonsAt({{1, nan, 0, 0}, {2, 1, 0, 0}}), true},
      {"span overflows", TaonsAt({{1, -huge, 0, 0}, {2, huge, 0, 0}}), false},
  };
  for (const Case& c : cases) {
    ViewState v = fixtures::StartView(300, 100);
    v.PanX = 7;
    EXPECT_FALSE(FitCloud(c.taons, v)) << c.name;
    EXPECT_EQ(v.PanX, 7) << c.name;
    EXPECT_EQ(v.Scale, 120) << c.name;
    if (c.noCentroid) {
      EXPECT_FALSE(CentreOnCentroid(c.taons, v)) << c.name;
      EXPECT_EQ(v.PanX, 7) << c.name;
    }
  }
}

TEST(CloudFit, PicksTheNearestPresentTaonWithinReach) {
  ViewState v = fixtures::StartView();
  TaonState t = TaonsAt({{3, 0, 0, 0}, {4, 0, 0, 0}, {9, 0, 0, 0}});
  v.ScreenX[3] = 100, v.ScreenY[3] = 50;
  v.ScreenX[4] = 104, v.ScreenY[4] = 50;
  v.ScreenX[9] = 100, v.ScreenY[9] = 50;  // on top of 3: the lower number wins
  v.ScreenX[10] = 101, v.ScreenY[10] = 51;  // absent
  EXPECT_EQ(TaonAtPixel(t, v, 101, 51, 3), 3);  // inside its square
  EXPECT_EQ(TaonAtPixel(t, v, 103, 50, 3), 4);  // nearer 4's square
  EXPECT_EQ(TaonAtPixel(t, v, 108, 50, 3), 4);
  EXPECT_EQ(TaonAtPixel(t, v, 109, 50, 3), 0);  // out of reach
  EXPECT_EQ(TaonAtPixel(t, v, 100, 40, 3), 0);
}

}  // namespace
}  // namespace velmora
