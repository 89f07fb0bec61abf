// The plot's arithmetic: round ticks, log ticks, ranges, values to pixels,
// the lines drawn and the point nearest the mouse.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "view/PlotAxis.h"
#include "view/PlotPoints.h"

namespace velmora {
namespace {

using Ticks = std::vector<double>;

// The raw step, span over maxTicks, is rounded up to the next 1, 2 or 5 times a power of ten: 10 /
// 4 = 2.5 becomes 5, and 100 / 3 = 33.3 becomes 50. A zero, negative or infinite span has no
// usable step and gives 1.
TEST(PlotAxis, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double span;
    int maxTicks;
    double step;
  } cases[] = {
      {10, 5, 2},      {10, 10, 1},     {10, 4, 5},   {7, 7, 1},         {100, 3, 50},
      {0.3, 6, 0.05},  {1e-7, 5, 2e-8}, {3e9, 4, 1e9}, {1, 1, 1},         {0.99, 1, 1},
      {0, 5, 1},       {-1, 5, 1},      {std::numeric_limits<double>::infinity(), 5, 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundStep(c.span, c.maxTicks), c.step) << c.span << " / " << c.maxTicks;
}

// maxTicks bounds the intervals, not the ticks: -0.3 .. 0.3 with 6 gives seven. The ends are ticks
// only if they are multiples, so 0.05 .. 0.95 starts at 0.2.
TEST(PlotAxis, LinearTicksAreTheMultiplesOfTheStepInTheRange) {
  struct Case {
    AxisRange range;
    int maxTicks;
    // A floor for the step, 0 for none. For 0 .. 3 with 10 ticks the raw 0.3 would round to 0.5;
    // the floor makes it 1.
    double minStep;
    Ticks ticks;
  } cases[] = {
      {{0, 10}, 5, 0, {0, 2, 4, 6, 8, 10}},
      {{-0.3, 0.3}, 6, 0, {-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3}},
      {{0.05, 0.95}, 5, 0, {0.2, 0.4, 0.6, 0.8}},
      {{0, 3}, 10, 1, {0, 1, 2, 3}},  // whole steps only
      {{1e6, 1.0000005e6}, 5, 0, {1e6, 1.0000001e6, 1.0000002e6, 1.0000003e6, 1.0000004e6, 1.0000005e6}},
  };
  for (const Case& c : cases) {
    const Ticks ticks = LinearTicks(c.range, c.maxTicks, c.minStep);
    // Fatal on purpose: the loop below indexes both lists by the size of one.
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.range.lo << " .. " << c.range.hi;
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12 * std::abs(c.range.hi));
  }
  // Adding 0.1 repeatedly from -0.3 leaves a tiny remainder instead of 0, which the tolerance
  // above would let pass.
  EXPECT_EQ(LinearTicks({-0.3, 0.3}, 6)[3], 0.0);  // exactly 0, for its label
  // The span overflows to infinity, and adding a step of 1 to -1e308 would never change it.
  EXPECT_TRUE(LinearTicks({-1e308, 1e308}, 6).empty());  // no step, and no endless loop
}

TEST(PlotAxis, LogTicksArePowersOfTenOrTheirRoundMultiples) {
  EXPECT_EQ(LogTicks({1, 1000}, 4), (Ticks{1, 10, 100, 1000}));
  // Thirteen decades over 4 ticks is 3.25, rounded up to a stride of 5. Exponents are multiples of
  // the stride, counted from 10^0 and not from the low end.
  EXPECT_EQ(LogTicks({1e-3, 1e9}, 4), (Ticks{1, 1e5}));            // every fifth decade of thirteen
  EXPECT_EQ(LogTicks({1e-12, 1e12}, 8), (Ticks{1e-10, 1e-5, 1, 1e5, 1e10}));
  EXPECT_EQ(LogTicks({3, 40}, 8), (Ticks{5, 10, 20}));              // few decades: 2 and 5 as well
  EXPECT_EQ(LogTicks({1, 2}, 8), (Ticks{1, 2}));
  // Fewer than two round values in the range: the linear ticks.
  EXPECT_EQ(LogTicks({1.2, 1.8}, 3), LinearTicks({1.2, 1.8}, 3));
}

TEST(PlotAxis, RangesWidenToRoundValues) {
  // The step for 9.57 / 5 is 2, and each end moves outward to a multiple of it.
  EXPECT_EQ(LinearRange(0.13, 9.7, 5), (AxisRange{0, 10}));
  EXPECT_EQ(LinearRange(-3.5, 1, 5), (AxisRange{-4, 1}));
  EXPECT_EQ(LinearRange(0, 0, 5), (AxisRange{-1, 1}));  // a single value gets room
  const AxisRange around5 = LinearRange(5, 5, 4);
  EXPECT_LT(around5.lo, 5);
  EXPECT_GT(around5.hi, 5);
  EXPECT_EQ(LogRange(0.3, 70), (AxisRange{0.2, 100}));
  EXPECT_EQ(LogRange(1.5e-7, 4e-7), (AxisRange{1e-7, 5e-7}));
  // 2 is already round, but equal ends would leave a range of no width, so each end moves to the
  // next round value.
  EXPECT_EQ(LogRange(2, 2), (AxisRange{1, 5}));
}

TEST(PlotAxis, ValuesMapToPixelsAndBack) {
  // The pixels belong to lo and hi in that order, so a falling pair turns the axis over.
  const AxisMap linear(AxisScale::kLinear, {0, 10}, 100, 0);  // upward, as a y axis
  EXPECT_DOUBLE_EQ(linear.ToPixel(0), 100);
  EXPECT_DOUBLE_EQ(linear.ToPixel(2.5), 75);
  EXPECT_DOUBLE_EQ(linear.FromPixel(75), 2.5);
  const AxisMap log(AxisScale::kLog, {1, 1000}, 0, 300);
  EXPECT_DOUBLE_EQ(log.ToPixel(1), 0);
  EXPECT_DOUBLE_EQ(log.ToPixel(10), 100);
  EXPECT_NEAR(log.ToPixel(1000), 300, 1e-9);
  EXPECT_NEAR(log.FromPixel(200), 100, 1e-9);
  // hi - lo overflows a double here, so the mapping must not depend on that difference being
  // finite.
  const AxisMap huge(AxisScale::kLinear, {-1e308, 1e308}, 0, 100);
  EXPECT_DOUBLE_EQ(huge.ToPixel(0), 50);
  EXPECT_DOUBLE_EQ(huge.ToPixel(1e308), 100);
  EXPECT_NEAR(huge.FromPixel(75), 5e307, 1e293);
  EXPECT_TRUE(Placeable(-1, AxisScale::kLinear));
  EXPECT_FALSE(Placeable(0, AxisScale::kLog));
  EXPECT_FALSE(Placeable(NAN, AxisScale::kLinear));
}

TEST(PlotAxis, TickTextHasTheDigitsTheStepNeeds) {
  struct Case {
    double value, step;
    const char* text;
  } cases[] = {
      {0, 0.1, "0"},          {0.30000000000000004, 0.1, "0.3"}, {-0.25, 0.05, "-0.25"}, {300, 100, "300"},
      {1500, 500, "1500"},    {1e6, 1e6, "1e6"},                 {2.5e-7, 5e-8, "2.5e-7"}, {1e-10, 1e-10, "1e-10"},
      {0.002, 0.002, "0.002"}, {-3e12, 1e12, "-3e12"},
  };
  // The step sets the decimals, which hides rounding noise: 0.30000000000000004 at step 0.1 reads
  // 0.3.
  for (const Case& c : cases) EXPECT_EQ(TickText(c.value, c.step), c.text) << c.value;
}

TEST(PlotPoints, ExtentAndLeftOutSkipWhatTheScaleCannotPlace) {
  const PlotPoints points{{0, -2}, {1, 0}, {2, 3}, {3, NAN}, {4, 30}};
  const auto linear = ExtentOf({&points}, AxisScale::kLinear);
  ASSERT_TRUE(linear);
  EXPECT_EQ(linear->y, (AxisRange{-2, 30}));
  const auto log = ExtentOf({&points}, AxisScale::kLog);
  ASSERT_TRUE(log);
  EXPECT_EQ(log->y, (AxisRange{3, 30}));
  // A point is dropped whole, so x starts at 2 although the points start at 0.
  EXPECT_EQ(log->x, (AxisRange{2, 4}));
  // The first count is of non-positive values on a log scale, the second of NaN.
  EXPECT_EQ(LeftOutOf(points, AxisScale::kLog), (LeftOut{2, 1}));
  EXPECT_EQ(LeftOutOf(points, AxisScale::kLinear), (LeftOut{0, 1}));
  const PlotPoints negative{{0, -1}};
  EXPECT_FALSE(ExtentOf({&negative}, AxisScale::kLog));
}

// On a log axis a non-positive value breaks the line into two.
TEST(PlotPoints, LinesBreakAtValuesLeftOut) {
  const PlotPoints points{{0, 1}, {1, 10}, {2, 0}, {3, 100}, {4, 1000}};
  const AxisMap x(AxisScale::kLinear, {0, 4}, 0, 400);
  const AxisMap y(AxisScale::kLog, {1, 1000}, 300, 0);
  const auto lines = DrawnLines(points, x, y);
  ASSERT_EQ(lines.size(), 2u);
  // Pixels, not values: 10 is one of three decades up 300 pixels, hence y = 200.
  EXPECT_EQ(lines[0], (PlotPoints{{0, 300}, {100, 200}}));
  ASSERT_EQ(lines[1].size(), 2u);
  EXPECT_NEAR(lines[1][0].y, 100, 1e-9);
  EXPECT_NEAR(lines[1][1].y, 0, 1e-9);
}

// Many points in one pixel column: first, lowest, highest and last remain.
TEST(PlotPoints, APixelColumnKeepsItsExtremes) {
  PlotPoints points;
  // A sine period is about 63 points, so each column of 100 holds a full swing.
  for (int i = 0; i < 1000; ++i) points.push_back({i / 1000.0, std::sin(i * 0.1)});
  const AxisMap x(AxisScale::kLinear, {0, 1}, 0, 10);  // 100 points a column
  const AxisMap y(AxisScale::kLinear, {-1, 1}, 0, 200);
  const auto lines = DrawnLines(points, x, y);
  ASSERT_EQ(lines.size(), 1u);
  // Four points remain in each of the ten columns.
  EXPECT_EQ(lines[0].size(), 40u);
  double lo = 1e9, hi = -1e9;
  for (const PlotPoint& p : lines[0]) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  EXPECT_NEAR(lo, 0, 0.01);
  EXPECT_NEAR(hi, 200, 0.01);
  // A huge value is held near the plot.
  const PlotPoints huge{{0, 0}, {1, 1e300}};
  // Unheld, 1e300 would map to about 1e302 pixels.
  EXPECT_EQ(DrawnLines(huge, x, y, 1e5)[0][1].y, 1e5);
}

TEST(PlotPoints, NearestPointIsFoundWithinReach) {
  const PlotPoints a{{0, 0}, {1, 1}, {2, 2}}, b{{0, 2}, {1, 1.2}, {2, 0}};
  const AxisMap x(AxisScale::kLinear, {0, 2}, 0, 200);
  const AxisMap y(AxisScale::kLinear, {0, 2}, 200, 0);
  // The point (1, 1) of a is at (100, 100), about 22 pixels away and beyond the reach of 12.
  const auto near = NearestTo({&a, &b}, x, y, 103, 78, 12);  // (1, 1.2) of b is at (100, 80)
  ASSERT_TRUE(near);
  EXPECT_EQ(near->series, 1u);
  EXPECT_EQ(near->index, 1u);
  EXPECT_NEAR(near->distance, std::hypot(3, 2), 1e-9);
  EXPECT_FALSE(NearestTo({&a, &b}, x, y, 50, 20, 12));
  // A point the log axis cannot place is never the nearest.
  const PlotPoints c{{1, 0}, {2, 10}};
  const AxisMap logY(AxisScale::kLog, {1, 10}, 200, 0);
  // The mouse is at the foot of the axis at x = 1, where a zero clamped to the range would land.
  // The other point is at (200, 0), far out of reach.
  EXPECT_FALSE(NearestTo({&c}, x, logY, 100, 200, 50));
}

}  // namespace
}  // namespace velmora
