/*
 * Walks the longer axis one pixel per step, after clipping the range of steps to the area, and
 * computes the other coordinate afresh for each step. No error is carried along, so starting at a
 * later step gives the same pixels as the whole line would.
 */
#include "LinePixels.h"

#include <algorithm>
#include <cstdint>

namespace velmora {
namespace {

std::int64_t Sign(std::int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

std::vector<PixelPoint> LinePixels(int x0, int y0, int x1, int y1, int width, int height) {
  std::vector<PixelPoint> pixels;
  // Widened first, since the difference of two ints can overflow an int.
  const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  // Step k = 0 .. steps - 1 moves one pixel along the major axis.
  const std::int64_t steps = std::abs(xMajor ? dx : dy);
  if (steps == 0) return pixels;
  const std::int64_t major0 = xMajor ? x0 : y0, majorSign = Sign(xMajor ? dx : dy);
  const std::int64_t minor0 = xMajor ? y0 : x0, minorDelta = xMajor ? dy : dx;
  const std::int64_t majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;

  // The steps whose major coordinate falls inside 0 .. majorLimit - 1.
  std::int64_t first = majorSign > 0 ? -major0 : major0 - (majorLimit - 1);
  // Going left from x0 = 5 in width 4, first is 2 and last is 5: x = 3 down to 0. A line wholly
  // outside gives first > last and no pixels.
  std::int64_t last = majorSign > 0 ? majorLimit - 1 - major0 : major0;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, steps - 1);

  const std::int64_t minorSteps = std::abs(minorDelta), minorSign = Sign(minorDelta);
  for (std::int64_t k = first; k <= last; ++k) {
    // round(k * minorSteps / steps); the product needs more than 64 bits.
    const auto offset = static_cast<std::int64_t>(
        (static_cast<__int128>(2 * k) * minorSteps + steps) / (static_cast<__int128>(2) * steps));
    // With 2 minor steps over 4, k = 1 gives (4 + 4) / 8 = 1. The sign is applied after rounding,
    // so both directions round alike.
    const std::int64_t minor = minor0 + minorSign * offset;
    if (minor < 0 || minor >= minorLimit) continue;
    const std::int64_t major = major0 + majorSign * k;
    pixels.push_back(xMajor ? PixelPoint{static_cast<int>(major), static_cast<int>(minor)}
                            : PixelPoint{static_cast<int>(minor), static_cast<int>(major)});
  }
  return pixels;
}

}  // namespace velmora
