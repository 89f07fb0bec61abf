/*
 * Checks the 19-point spiral that the figure builder puts into a state's display arrays, and the
 * section-point step used to grow it. The points are compared with a table and by their mutual
 * distances, then rebuilt over altered and filled states to show that nothing left in the arrays
 * affects the result. Other figure kinds must leave the display arrays zero. The last test
 * recomputes one coordinate of point 6 by hand to pin its rounding to the last bit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "figures/FigureBuilder.h"
#include "simulation/X87.h"

namespace velmora {
namespace {

struct Point {
  double X, Y, Z;
};

// The spiral's points to 10 decimals.
constexpr Point kSpiral[19] = {
    {0, 0, 0},
    {1, 0, 0},
    {0.5, 0, 0.8660254038},
    {0.5, 0.7071067812, 0.2886751346},
    {0.5, -0.7071067812, 0.2886751346},
    {0.5, -0.4714045208, -0.6735753141},
    {0.5, 0.3928371007, -0.7377253440},
    {1.3333333333, -0.0523782801, -0.9408671053},
    {1.3888888889, -0.7420256346, -0.3385696023},
    {1.9814814815, -0.0581980890, -0.1793824910},
    {1.4876543210, 0.6683080552, -0.4082634620},
    {1.6460905350, 0.4591182576, 0.5491031367},
    {1.5973936900, -0.4010279428, 0.6547438924},
    {2.4833104710, -0.0000718495, 0.6829763587},
    {2.4765279683, 0.6682601555, 0.0470541105},
    {2.9814560788, -0.0524581129, -0.1820044846},
    {2.4876373859, -0.7420788564, 0.1673388115},
    {2.4837394932, -0.5684181894, -0.8123418014},
    {2.4768139831, 0.2893625956, -0.9498246629},
};

// Half a unit in the tenth decimal, and a hair for the double constants.
constexpr double kTenDecimals = 0.5e-10 + 1e-15;

TaonState Spiral() {
  TaonState t;
  BuildFigure(t, true, kSpiralFigure);
  return t;
}

// Subtracts and takes the root in Extended, so the check adds almost no rounding of its own to the
// tolerances.
Extended Distance(const TaonState& t, int a, int b) {
  const Extended dx = t.DisplayX[a] - t.DisplayX[b];
  const Extended dy = t.DisplayY[a] - t.DisplayY[b];
  const Extended dz = t.DisplayZ[a] - t.DisplayZ[b];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST(Spiral, PointsMatchTheTableToTenDecimals) {
  const TaonState t = Spiral();
  for (int n = 1; n <= 19; ++n) {
    SCOPED_TRACE(n);
    // Taons count from 1 and the table from 0, hence n - 1.
    EXPECT_NEAR(static_cast<double>(t.DisplayX[n]), kSpiral[n - 1].X, kTenDecimals);
    EXPECT_NEAR(static_cast<double>(t.DisplayY[n]), kSpiral[n - 1].Y, kTenDecimals);
    EXPECT_NEAR(static_cast<double>(t.DisplayZ[n]), kSpiral[n - 1].Z, kTenDecimals);
  }
  for (int n = 20; n <= 60; ++n) {
    EXPECT_EQ(t.DisplayX[n], 0) << n;
    EXPECT_EQ(t.DisplayY[n], 0) << n;
    EXPECT_EQ(t.DisplayZ[n], 0) << n;
  }
}

TEST(Spiral, SeedDistancesAndTheOpenChain) {
  const TaonState t = Spiral();
  EXPECT_NEAR(static_cast<double>(Distance(t, 1, 2)), 1.0, 1e-15);
  for (int corner : {1, 2, 3}) {
    // Points 1 to 3 form a triangle of edge 1, and points 4 and 5 lie on either side of it. From
    // point 1 to point 4: sqrt(0.25 + 0.5 + 0.08333) = 0.91287.
    EXPECT_NEAR(static_cast<double>(Distance(t, 4, corner)), 0.9128709292, kTenDecimals) << corner;
    EXPECT_NEAR(static_cast<double>(Distance(t, 5, corner)), 0.9128709292, kTenDecimals) << corner;
  }
  EXPECT_NEAR(static_cast<double>(Distance(t, 4, 5)), 1.4142135624, kTenDecimals);
  // The chain does not close onto the X axis.
  EXPECT_LT(t.DisplayY[14], -7e-5L);
}

TEST(Spiral, RebuildRestoresTheSeedOrientationBitForBit) {
  const TaonState first = Spiral();
  TaonState t = first;
  BuildFigure(t, true, kSpiralFigure);
  EXPECT_TRUE(IdenticalBits(t, first));
  // X takes the old Z before Z is overwritten, so the points are both turned and spoilt.
  for (int n = 1; n <= 19; ++n) t.DisplayX[n] = -t.DisplayZ[n], t.DisplayZ[n] = 7;
  // Entry 33 lies beyond the 19 points; the rebuild has to clear it as well.
  t.DisplayY[33] = 5;
  BuildFigure(t, true, kSpiralFigure);
  EXPECT_TRUE(IdenticalBits(t, first));
}

TEST(Spiral, WritesOnlyTheDisplayArrays) {
  const TaonState before = fixtures::SixtyTaonState();
  TaonState t = before;
  BuildFigure(t, true, kSpiralFigure);

  TaonState expected = before;
  // Taking the display arrays from the result leaves the comparison to cover all the other fields;
  // the arrays themselves are compared below with a build from a blank state.
  expected.DisplayX = t.DisplayX;
  expected.DisplayY = t.DisplayY;
  expected.DisplayZ = t.DisplayZ;
  EXPECT_TRUE(IdenticalBits(t, expected));
  const TaonState clean = Spiral();
  EXPECT_TRUE(t.DisplayX == clean.DisplayX && t.DisplayY == clean.DisplayY &&
              t.DisplayZ == clean.DisplayZ);
}

TEST(Spiral, AnotherFigureKindLeavesAllDisplayEntriesZero) {
  for (std::int32_t kind : {0, 2, -1}) {
    const TaonState before = fixtures::SixtyTaonState();
    TaonState t = before;
    BuildFigure(t, true, kind);
    TaonState expected = before;
    expected.DisplayX.Fill(0);
    expected.DisplayY.Fill(0);
    expected.DisplayZ.Fill(0);
    EXPECT_TRUE(IdenticalBits(t, expected)) << kind;
  }
}

TEST(SectionPoint, DividesTheSegmentInTheRatio) {
  WorkingPoints w;
  w.A = {1, -2, 4};
  w.B = {4, 10, -2};
  // S = (A + ratio * B) / (1 + ratio), so for X: (1 + 4) / 2 = 2.5, and with ratio 2, (1 + 2 * 4)
  // / 3 = 3. These inputs give exact results, so plain equality holds.
  SectionPoint(w, 1);
  EXPECT_EQ(w.S.X, 2.5L);
  EXPECT_EQ(w.S.Y, 4.0L);
  EXPECT_EQ(w.S.Z, 1.0L);
  SectionPoint(w, 2);  // two parts towards B, one towards A
  EXPECT_EQ(w.S.X, 3.0L);
  EXPECT_EQ(w.S.Y, 6.0L);
  EXPECT_EQ(w.S.Z, 0.0L);
  EXPECT_EQ(w.A.X, 1.0L);  // A and B are inputs only
  EXPECT_EQ(w.B.Z, -2.0L);
}

// The ratio of the centroid step goes in as a double: exactly 0.5, where the
// Extended ratio (h - R) / R is 0.5 + 2^-64. The difference shows in the last
// bits of point 6, the first point grown (centroid of points 1, 2 and 5).
TEST(SectionPoint, TheCentroidRatioIsTakenInDoublePrecision) {
  // Height of the triangle with edge 1, about 0.8660; R below is its circumradius, about 0.5774,
  // so lambda is about 0.2887 / 0.5774 = 0.5.
  const Extended h = x87::Sqrt(1 - 0.5L * 0.5L);
  const Extended R = 0.5L / x87::Sin(1.0471975511965977461L);
  const Extended lambda = (h - R) / R;
  // Guards the premise: if the Extended ratio were exactly 0.5, both precisions would agree and
  // the test would prove nothing.
  ASSERT_NE(lambda, 0.5L);
  // About 0.7071, the distance of point 5 from the triangle's plane; it enters centroidY with a
  // minus sign because point 5 has negative Y.
  const Extended s = x87::Sqrt(h * h - 0.5L * 0.5L);
  const Extended mid = 0.0L;  // Y of the midpoint of points 1 and 2
  auto centroidY = [&](Extended ratio) { return (-s * ratio + mid) / (1 + ratio); };
  ASSERT_FALSE(SameBits(centroidY(static_cast<double>(lambda)), centroidY(lambda)));

  TaonState st;
  BuildFigure(st, true, kSpiralFigure);
  // Point 6 mirrors point 3 through the centroid, and point 3 has Y = 0, hence the - 0: 2 *
  // (-0.7071 * 0.5 / 1.5) = -0.4714, as in the table.
  EXPECT_TRUE(SameBits(st.DisplayY[6], 2.0L * centroidY(static_cast<double>(lambda)) - 0));
}

}  // namespace
}  // namespace velmora
