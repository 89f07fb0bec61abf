/*
 * Pins down which pixels a line sets: it includes its first point, steps along its longer axis,
 * leaves out its last point and is clipped to an area given as width and height. The expected
 * lists are compared in order, so the direction of travel counts too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "view/LinePixels.h"

namespace velmora {
namespace {

using Pixels = std::vector<PixelPoint>;

TEST(LinePixels, StopsShortOfTheEndPointInEveryDirection) {
  EXPECT_EQ(LinePixels(1, 1, 4, 1, 10, 10), (Pixels{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(LinePixels(4, 1, 1, 1, 10, 10), (Pixels{{4, 1}, {3, 1}, {2, 1}}));
  EXPECT_EQ(LinePixels(2, 5, 2, 2, 10, 10), (Pixels{{2, 5}, {2, 4}, {2, 3}}));
  EXPECT_EQ(LinePixels(0, 0, 3, 3, 10, 10), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(LinePixels(3, 0, 0, 3, 10, 10), (Pixels{{3, 0}, {2, 1}, {1, 2}}));
}

TEST(LinePixels, ZeroLengthSetsNothing) { EXPECT_TRUE(LinePixels(5, 5, 5, 5, 10, 10).empty()); }

// In the first line y is exactly 0.5 at x = 2 and 1.5 at x = 6, which give 1 and 2.
TEST(LinePixels, MinorCoordinateRoundsToTheNearestPixel) {
  // Slope 1/4: the half-way step rounds away from the start.
  EXPECT_EQ(LinePixels(0, 0, 8, 2, 10, 10),
            (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}}));
  // Steep lines step along y.
  EXPECT_EQ(LinePixels(0, 0, 1, 3, 10, 10), (Pixels{{0, 0}, {0, 1}, {1, 2}}));
}

TEST(LinePixels, OnlyPixelsInsideTheAreaAreProduced) {
  // Of the steps x = -2 to 2, only 0 and 1 lie inside a width of 2.
  EXPECT_EQ(LinePixels(-2, 1, 3, 1, 2, 5), (Pixels{{0, 1}, {1, 1}}));
  EXPECT_EQ(LinePixels(0, 7, 5, 7, 10, 5), Pixels{});
  EXPECT_EQ(LinePixels(3, -1, 3, 9, 5, 3), (Pixels{{3, 0}, {3, 1}, {3, 2}}));
}

TEST(LinePixels, FarEndpointsCostOnlyTheVisiblePart) {
  const Pixels diagonal = LinePixels(-2000000000, -2000000000, 2000000000, 2000000000, 4, 4);
  EXPECT_EQ(diagonal, (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  // The distance is 4294967295, more than a 32-bit int holds. The visible pixels still come in
  // drawing order, right to left.
  const Pixels across = LinePixels(2147483647, 1, -2147483647 - 1, 1, 3, 3);
  EXPECT_EQ(across, (Pixels{{2, 1}, {1, 1}, {0, 1}}));
  // A shallow line from far away still lands where the exact line is.
  const Pixels shallow = LinePixels(-2000000000, 0, 2000000000, 2, 2, 3);
  // At x = 0 the line is half way, 2000000000 of 4000000000 steps, so y is half of 2, exactly 1.
  EXPECT_EQ(shallow, (Pixels{{0, 1}, {1, 1}}));
}

}  // namespace
}  // namespace velmora
