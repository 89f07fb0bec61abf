#include "editor/ForceCurves.h"

#include <algorithm>

#include "simulation/ForceLaw.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// Beyond this a value does not fit the drawing's double.
constexpr Extended kDrawableLimit = 1e300L;

bool Drawable(Extended v) {
  // v == v is the quiet test for NaN; it comes first so that the ordered
  // comparisons meet no NaN.
  return v == v && v <= kDrawableLimit && v >= -kDrawableLimit;
}

// One unit of work over the unchecked formulas: flags cleared before, read
// once after, and cleared again so nothing is left for later code.
class FlagWindow {
 public:
  FlagWindow() { x87::ClearFlags(); }
  ~FlagWindow() { x87::ClearFlags(); }
  bool Faulted() const { return (x87::StatusWord() & x87::kFaultFlags) != 0; }
};

// Samples taken on each side of a parameter's acting distance c = P / 1.029,
// evenly over c * (1 - kDenseSpread) .. c * (1 + kDenseSpread). The peak of
// a term is a few per cent of c wide, so this puts dozens of samples on it.
constexpr int kDenseSamples = 100;
constexpr Extended kDenseSpread = 0.3L;

// The even grid over 0 < r <= rMax, with the dense samples around each
// acting distance merged in, in increasing order and without repeats.
std::vector<Extended> Distances(Extended rMax, int samples, const std::vector<Extended>& acting) {
  std::vector<Extended> r;
  for (int k = 1; k <= samples; ++k) r.push_back(rMax * Extended(k) / Extended(samples));
  for (Extended c : acting) {
    if (!(c > 0 && c < rMax)) continue;  // also skips a NaN
    for (int i = -kDenseSamples; i <= kDenseSamples; ++i) {
      const Extended d = c * (Extended(1) + kDenseSpread * Extended(i) / Extended(kDenseSamples));
      if (d > 0 && d < rMax) r.push_back(d);
    }
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

template <class Term>
std::optional<ForceCurve> Sample(Extended rMax, const std::vector<Extended>& distances, Term term) {
  std::vector<Extended> values;
  values.reserve(distances.size());
  for (Extended r : distances) values.push_back(term(r));
  if (!Drawable(rMax) || !(rMax > 0)) return std::nullopt;
  ForceCurve curve;
  curve.rMax = static_cast<double>(rMax);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!Drawable(values[k])) return std::nullopt;
    curve.r.push_back(static_cast<double>(distances[k]));
    curve.values.push_back(static_cast<double>(values[k]));
  }
  return curve;
}

Extended GroupSum(const GroupTermParameters& p, Extended r) {
  const Extended tB = GroupTerm<Extended>(p.B, r);
  const Extended tC = GroupTerm<Extended>(p.C, r);
  const Extended tD = GroupTerm<Extended>(p.D, r);
  return p.A * (((Extended(0) + tB) + tC) + tD);
}

}  // namespace

std::optional<ForceCurve> GroupOneCurve(Extended A1, Extended B1, int samples, bool vForm) {
  FlagWindow flags;
  const Extended span = B1 < 0 ? -B1 : B1;
  const Extended rMax = span == 0 ? Extended(3) : Extended(3) * span;
  auto curve = Sample(rMax, Distances(rMax, samples, {}), [&](Extended r) {
    const Extended t = (Power<Extended>(r, -2) * A1) * B1;
    if (vForm) return -((Extended(1) - Ln(r)) * (Power<Extended>(r, B1 / r) * t));
    return Exp(-B1 / r) * t;
  });
  if (flags.Faulted()) return std::nullopt;
  return curve;
}

std::optional<GroupTermCurves> GroupTermCurvesOf(const GroupTermParameters& group2,
                                                 const GroupTermParameters& group3,
                                                 int samples) {
  FlagWindow flags;
  const Extended largest = std::max({group2.B, group2.C, group2.D, group3.B, group3.C, group3.D});
  const Extended rMax = (Extended(1.4L) * largest) / kReducedScale;
  std::vector<Extended> acting;
  for (const GroupTermParameters* g : {&group2, &group3})
    for (Extended P : {g->B, g->C, g->D}) acting.push_back(P / kReducedScale);
  const std::vector<Extended> distances = Distances(rMax, samples, acting);
  auto g2 = Sample(rMax, distances, [&](Extended r) { return GroupSum(group2, r); });
  auto g3 = Sample(rMax, distances, [&](Extended r) { return GroupSum(group3, r); });
  if (flags.Faulted() || !g2 || !g3) return std::nullopt;
  return GroupTermCurves{std::move(*g2), std::move(*g3)};
}

}  // namespace velmora
