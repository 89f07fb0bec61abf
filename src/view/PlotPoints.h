#pragma once
// The points of a plot's series against its axes, apart from any painter:
// the data's extent, the lines to draw (broken where a value cannot be
// placed, at most two points per pixel column), and the point nearest a
// pixel, for hovering.

#include <cstddef>
#include <optional>
#include <vector>

#include "PlotAxis.h"

namespace velmora {

struct PlotPoint {
  double x = 0, y = 0;
  bool operator==(const PlotPoint&) const = default;
};

using PlotPoints = std::vector<PlotPoint>;

// The smallest and largest placeable x and y over all the series; none
// when no point can be placed.
struct PlotExtent {
  AxisRange x, y;
};
std::optional<PlotExtent> ExtentOf(const std::vector<const PlotPoints*>& series, AxisScale yScale);
// The points of one series the y scale cannot place: values of 0 or below
// on a logarithmic axis, and infinite or NaN values on any.
struct LeftOut {
  int notPositive = 0, notFinite = 0;
  bool operator==(const LeftOut&) const = default;
};
LeftOut LeftOutOf(const PlotPoints& points, AxisScale yScale);

// The polylines, in pixels, that draw `points`: a value that cannot be
// placed breaks the line; of the points that fall in one pixel column only
// the first, the lowest, the highest and the last are kept (in their
// order), which draws the same picture as all of them. Pixels are held
// within `limit` of the plot, so a painter never meets a huge coordinate.
std::vector<PlotPoints> DrawnLines(const PlotPoints& points, const AxisMap& x, const AxisMap& y,
                                   double limit = 1e5);

// The series and index of the placeable point nearest (x, y) in pixels,
// and how far it is; none when none is within `within` pixels.
struct NearestPoint {
  std::size_t series = 0, index = 0;
  double distance = 0;
};
std::optional<NearestPoint> NearestTo(const std::vector<const PlotPoints*>& series, const AxisMap& x,
                                      const AxisMap& y, double px, double py, double within);

}  // namespace velmora
