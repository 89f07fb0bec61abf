/*
 * Turns data limits into axis ranges, ranges into tick values, and values into pixels and labels.
 * RoundDown and RoundUp supply the 1, 2 or 5 times a power of ten on which the steps and
 * logarithmic ranges rest. LinearRange and LinearTicks both take their step from RoundStep, so the
 * same maxTicks should go to both if the ticks are to meet the widened ends. The logarithmic
 * functions take log10 of their input and need positive values, which Placeable tests.
 */
#include "PlotAxis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

constexpr std::array<double, 3> kMantissas = {1, 2, 5};
// Room for the rounding of k * step against the range's ends.
constexpr double kSlack = 1e-9;

// The largest 1, 2 or 5 times a power of ten not above v > 0.
double RoundDown(double v) {
  // For v = 7 the decade is 1 and the loop ends with 5; RoundUp finds no candidate for 7 and
  // returns 10.
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  double best = decade;
  for (double m : kMantissas)
    if (m * decade <= v * (1 + kSlack)) best = m * decade;
  return best;
}

// The smallest 1, 2 or 5 times a power of ten not below v > 0.
double RoundUp(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : kMantissas)
    if (m * decade >= v * (1 - kSlack)) return m * decade;
  return 10 * decade;
}

}  // namespace

double RoundStep(double span, int maxTicks) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  // A span of 10 with at most 4 intervals asks for 2.5, which rounds up to a step of 5. A maxTicks
  // below 1 counts as 1.
  return RoundUp(span / std::max(maxTicks, 1));
}

std::vector<double> LinearTicks(AxisRange range, int maxTicks, double minStep) {
  std::vector<double> ticks;
  // A range wider than the largest double has no round step.
  if (!std::isfinite(range.hi - range.lo)) return ticks;
  const double step = std::max(RoundStep(range.hi - range.lo, maxTicks), minStep);
  // Without the slack a range of 0 to 0.3 with step 0.1 would lose its last tick, as 0.3 / 0.1
  // comes out just under 3 in doubles.
  const double first = std::ceil(range.lo / step - kSlack);
  const double last = std::floor(range.hi / step + kSlack);
  // Each tick is multiplied out from k, so no rounding error builds up. The test for 0 also turns
  // a negative zero into a plain one.
  for (double k = first; k <= last; ++k) ticks.push_back(k == 0 ? 0.0 : k * step);
  return ticks;
}

std::vector<double> LogTicks(AxisRange range, int maxTicks) {
  std::vector<double> ticks;
  const int first = static_cast<int>(std::ceil(std::log10(range.lo) - kSlack));
  const int last = static_cast<int>(std::floor(std::log10(range.hi) + kSlack));
  const int decades = last - first + 1;
  maxTicks = std::max(maxTicks, 1);
  if (decades > maxTicks) {
    // From 1 to 1e12 with maxTicks 5 there are 13 decades; 2.6 rounds up to 5, giving ticks at 1,
    // 1e5 and 1e10.
    const int every = static_cast<int>(RoundUp(static_cast<double>(decades) / maxTicks));
    for (int e = first; e <= last; ++e)
      if (e % every == 0) ticks.push_back(std::pow(10.0, e));
  } else {
    const bool fine = 3 * (decades + 1) <= maxTicks;
    // Starts one decade early to catch 2 and 5 times the power below the range: for 2 to 300,
    // first is 1, yet the ticks 2 and 5 belong to exponent 0.
    for (int e = first - 1; e <= last; ++e)
      for (double m : kMantissas) {
        if (m != 1 && !fine) continue;
        const double v = m * std::pow(10.0, e);
        if (v >= range.lo * (1 - kSlack) && v <= range.hi * (1 + kSlack)) ticks.push_back(v);
      }
  }
  if (ticks.size() < 2) return LinearTicks(range, maxTicks);
  return ticks;
}

AxisRange LinearRange(double lo, double hi, int maxTicks) {
  // A single value of 50 becomes 45 to 55; with maxTicks 5 the step is 2 and the range 44 to 56.
  if (lo == hi) {
    const double room = lo == 0 ? 1 : std::abs(lo) / 10;
    lo -= room;
    hi += room;
  }
  const double step = RoundStep(hi - lo, maxTicks);
  return {std::floor(lo / step + kSlack) * step, std::ceil(hi / step - kSlack) * step};
}

AxisRange LogRange(double lo, double hi) {
  AxisRange range{RoundDown(lo), RoundUp(hi)};
  // Both ends meet when the data sit on one round value: 2 gives 2 to 2, then 1 to 5. ToPixel thus
  // gets a range with some width.
  if (range.lo == range.hi) {
    range.lo = RoundDown(range.lo / 1.5);
    range.hi = RoundUp(range.hi * 1.5);
  }
  return range;
}

bool Placeable(double value, AxisScale scale) {
  return std::isfinite(value) && (scale == AxisScale::kLinear || value > 0);
}

AxisMap::AxisMap(AxisScale scale, AxisRange range, double from, double to)
    : scale_(scale), range_(range), from_(from), to_(to) {
  lo_ = Coordinate(range.lo);
  hi_ = Coordinate(range.hi);
}

double AxisMap::Coordinate(double value) const {
  return scale_ == AxisScale::kLog ? std::log10(value) : value;
}

// In halves, exactly, so that a range from -1e308 to 1e308 has a width.
double AxisMap::ToPixel(double value) const {
  // A range without width puts every value in the middle, which avoids a division by zero.
  if (hi_ == lo_) return (from_ + to_) / 2;
  return from_ + (Coordinate(value) / 2 - lo_ / 2) / (hi_ / 2 - lo_ / 2) * (to_ - from_);
}

double AxisMap::FromPixel(double pixel) const {
  const double c = to_ == from_ ? lo_ : lo_ + (pixel - from_) / (to_ - from_) * (hi_ / 2 - lo_ / 2) * 2;
  return scale_ == AxisScale::kLog ? std::pow(10.0, c) : c;
}

std::string TickText(double value, double step) {
  if (value == 0) return "0";
  if (!(step > 0) || !std::isfinite(step)) step = std::abs(value);
  // The step's decade sets the decimals: 0.05 has decade -2, so 0.25 prints with two.
  const int stepDecade = static_cast<int>(std::floor(std::log10(step) + kSlack));
  char text[64];
  const double size = std::abs(value);
  if (size >= 1e-4 && size < 1e6) {
    std::snprintf(text, sizeof text, "%.*f", std::max(0, -stepDecade), value);
    return text;
  }
  // Counts digits from the value's decade down to the step's: 2.5e-7 with step 5e-8 gets 2.
  const int digits = std::clamp(static_cast<int>(std::floor(std::log10(size))) - stepDecade + 1, 1, 15);
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  // "1e+06" -> "1e6", "2.5e-07" -> "2.5e-7"
  const std::string s = text;
  const auto e = s.find('e');
  std::string exponent = s.substr(e + 1);
  const bool negative = exponent[0] == '-';
  exponent.erase(0, 1);
  // Keeps at least one digit, even if the exponent were all zeros.
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  return s.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

}  // namespace velmora
