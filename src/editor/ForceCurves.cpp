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

template <class Term>
std::optional<ForceCurve> Sample(Extended rMax, int samples, Term term) {
  std::vector<Extended> values(static_cast<std::size_t>(samples));
  for (int k = 1; k <= samples; ++k) values[k - 1] = term(rMax * Extended(k) / Extended(samples));
  ForceCurve curve;
  if (!Drawable(rMax) || !(rMax > 0)) return std::nullopt;
  curve.rMax = static_cast<double>(rMax);
  for (Extended v : values) {
    if (!Drawable(v)) return std::nullopt;
    curve.values.push_back(static_cast<double>(v));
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
  auto curve = Sample(rMax, samples, [&](Extended r) {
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
  auto g2 = Sample(rMax, samples, [&](Extended r) { return GroupSum(group2, r); });
  auto g3 = Sample(rMax, samples, [&](Extended r) { return GroupSum(group3, r); });
  if (flags.Faulted() || !g2 || !g3) return std::nullopt;
  return GroupTermCurves{std::move(*g2), std::move(*g3)};
}

}  // namespace velmora
