#pragma once
// The pixels of a canvas line: from the start point up to, but not
// including, the end point, one pixel per step along the longer axis, the
// other coordinate rounded to the nearest pixel (halves away from the
// start). Only pixels inside a width x height area are produced, and only
// those are visited, so a line from far outside costs no more than the
// area's size, whatever the 32-bit coordinates.

#include <vector>

namespace velmora {

struct PixelPoint {
  int X, Y;
  bool operator==(const PixelPoint&) const = default;
};

std::vector<PixelPoint> LinePixels(int x0, int y0, int x1, int y1, int width, int height);

}  // namespace velmora
