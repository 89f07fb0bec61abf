#pragma once
// The arithmetic of a plot's axes, apart from any painter: round tick
// values (1, 2 or 5 times a power of ten), the ranges an axis shows for its
// data, linear and logarithmic, and the mapping between values and pixels.
// The plotting widget paints what these say.

#include <string>
#include <vector>

namespace velmora {

enum class AxisScale { kLinear, kLog };

struct AxisRange {
  double lo = 0, hi = 1;
  bool operator==(const AxisRange&) const = default;
};

// The smallest step of 1, 2 or 5 times a power of ten that divides `span`
// into at most `maxTicks` intervals. 1 for a span that is not positive and
// finite.
double RoundStep(double span, int maxTicks);

// The multiples of the round step for the range that lie in [lo, hi], the
// step never below `minStep` (1 for an axis of whole steps); none for a
// range wider than the largest double.
std::vector<double> LinearTicks(AxisRange range, int maxTicks, double minStep = 0);

// Ticks of a logarithmic axis over positive lo < hi: the powers of ten in
// the range (every second, fifth, ... one when there are more than
// maxTicks), with 2 and 5 times them when the decades are few; the linear
// ticks when fewer than two of those fall in the range.
std::vector<double> LogTicks(AxisRange range, int maxTicks);

// The range a linear axis shows for data from lo to hi: widened to
// multiples of the round step; a single value gets room around it.
AxisRange LinearRange(double lo, double hi, int maxTicks);
// The range a logarithmic axis shows for positive data from lo to hi:
// widened to the nearest values of 1, 2 or 5 times a power of ten.
AxisRange LogRange(double lo, double hi);

// Whether a value can be placed on an axis of that scale: finite, and
// above 0 on a logarithmic one.
bool Placeable(double value, AxisScale scale);

// Values of a range onto pixels from `from` (at lo) to `to` (at hi); `to`
// may be less than `from`, as for a y axis that grows upward.
class AxisMap {
 public:
  AxisMap() = default;
  AxisMap(AxisScale scale, AxisRange range, double from, double to);

  double ToPixel(double value) const;
  double FromPixel(double pixel) const;
  AxisScale Scale() const { return scale_; }
  AxisRange Range() const { return range_; }

 private:
  double Coordinate(double value) const;  // the value, or its log10

  AxisScale scale_ = AxisScale::kLinear;
  AxisRange range_;
  double from_ = 0, to_ = 1;
  double lo_ = 0, hi_ = 1;  // Coordinate of the range's ends
};

// A tick's label, with as many digits as the step between ticks needs: in
// fixed notation from 1e-4 up to 1e6 ("0.25", "300"), beyond in exponent
// form without "+" and leading zeros ("1e6", "2.5e-7").
std::string TickText(double value, double step);

}  // namespace velmora
