/*
 * Reduces plot series to what a painter and a hover lookup need. Every function here skips or
 * breaks at points that fail the same Placeable test, so extent, lines, counts and hover agree on
 * which points exist. Only DrawnLines thins out and clamps points; NearestTo measures against the
 * full data.
 */
#include "PlotPoints.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

bool Placeable(const PlotPoint& p, AxisScale yScale) {
  return std::isfinite(p.x) && velmora::Placeable(p.y, yScale);
}

// The points of one pixel column reduced to first, lowest, highest, last.
void AddColumn(const PlotPoints& column, PlotPoints& line) {
  // Short columns pass unchanged, and an empty one adds nothing. Beyond this check there are at
  // least three inner points, so the searches below have a result to dereference.
  if (column.size() <= 4) {
    line.insert(line.end(), column.begin(), column.end());
    return;
  }
  auto byY = [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; };
  const auto low = std::min_element(column.begin() + 1, column.end() - 1, byY);
  const auto high = std::max_element(column.begin() + 1, column.end() - 1, byY);
  line.push_back(column.front());
  // Comparing positions keeps the drawing order: pixel heights 5, 9, 1, 4, 6 become 5, 9, 1, 6.
  line.push_back(low < high ? *low : *high);
  line.push_back(low < high ? *high : *low);
  line.push_back(column.back());
}

}  // namespace

std::optional<PlotExtent> ExtentOf(const std::vector<const PlotPoints*>& series, AxisScale yScale) {
  std::optional<PlotExtent> extent;
  for (const PlotPoints* points : series)
    for (const PlotPoint& p : *points) {
      if (!Placeable(p, yScale)) continue;
      // The first placeable point sets both ends, so the defaults of AxisRange never leak into the
      // extent.
      if (!extent) {
        extent = PlotExtent{{p.x, p.x}, {p.y, p.y}};
        continue;
      }
      extent->x = {std::min(extent->x.lo, p.x), std::max(extent->x.hi, p.x)};
      extent->y = {std::min(extent->y.lo, p.y), std::max(extent->y.hi, p.y)};
    }
  return extent;
}

LeftOut LeftOutOf(const PlotPoints& points, AxisScale yScale) {
  LeftOut out;
  // Non-finite values are tested first, so minus infinity on a logarithmic axis counts once, as
  // notFinite.
  for (const PlotPoint& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      ++out.notFinite;
    else if (!Placeable(p, yScale))
      ++out.notPositive;
  return out;
}

std::vector<PlotPoints> DrawnLines(const PlotPoints& points, const AxisMap& x, const AxisMap& y, double limit) {
  std::vector<PlotPoints> lines;
  PlotPoints line, column;
  // NAN differs from every column, so the first point calls endColumn on an empty column, which
  // does nothing.
  double columnX = NAN;
  auto endColumn = [&] {
    AddColumn(column, line);
    column.clear();
  };
  auto endLine = [&] {
    // The pending column must be flushed before the line is stored, or its points would be lost.
    // Several unplaceable points in a row add no empty lines.
    endColumn();
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  for (const PlotPoint& p : points) {
    if (!Placeable(p, y.Scale())) {
      endLine();
      continue;
    }
    const PlotPoint pixel{std::clamp(x.ToPixel(p.x), -limit, limit), std::clamp(y.ToPixel(p.y), -limit, limit)};
    const double px = std::floor(pixel.x);
    // Only consecutive points share a column; a line that comes back to the same column later is
    // reduced afresh there.
    if (px != columnX) endColumn();
    columnX = px;
    column.push_back(pixel);
  }
  // The last line has no break after it, so it is closed here.
  endLine();
  return lines;
}

std::optional<NearestPoint> NearestTo(const std::vector<const PlotPoints*>& series, const AxisMap& x,
                                      const AxisMap& y, double px, double py, double within) {
  std::optional<NearestPoint> best;
  for (std::size_t s = 0; s < series.size(); ++s)
    for (std::size_t i = 0; i < series[s]->size(); ++i) {
      const PlotPoint& p = (*series[s])[i];
      if (!Placeable(p, y.Scale())) continue;
      const double d = std::hypot(x.ToPixel(p.x) - px, y.ToPixel(p.y) - py);
      // The strict comparison lets the earliest series and index win a tie; a distance of exactly
      // `within` still counts.
      if (d <= within && (!best || d < best->distance)) best = NearestPoint{s, i, d};
    }
  return best;
}

}  // namespace velmora
