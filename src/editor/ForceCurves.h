#pragma once
// Samples of the pair force law against distance, for the editor's chart
// Image1. They are computed with the unchecked formulas; the x87 flags are
// read once at the end, so a parameter that would fault gives no curve (and
// no error): the chart then keeps the curves it has.

#include <optional>
#include <vector>

#include "simulation/Extended.h"

namespace velmora {

// The even grid: r = rMax * k / n for k = 1..n.
inline constexpr int kCurveSamples = 400;

// Values at increasing distances 0 < r[k] <= rMax (the last one rMax), in
// double for drawing.
struct ForceCurve {
  double rMax = 0;
  std::vector<double> r;
  std::vector<double> values;
};

// The group 1 source term for a unit pair factor, with t = (r^-2 * A1) * B1:
// in exponential form exp(-B1 / r) * t, in the v form (CheckBox4)
// -(1 - ln r) * (r^(B1 / r) * t); over 0 < r <= 3 |B1| (3 for B1 = 0).
std::optional<ForceCurve> GroupOneCurve(Extended A1, Extended B1, int samples = kCurveSamples,
                                        bool vForm = false);

// The parameters of group 2 or 3: A times the sum of the terms of B, C, D.
struct GroupTermParameters {
  Extended A = 0, B = 0, C = 0, D = 0;
};

struct GroupTermCurves {
  ForceCurve group2, group3;
};

// A * (((0 + GroupTerm(B, r)) + GroupTerm(C, r)) + GroupTerm(D, r)) for
// groups 2 and 3 over one range, 0 < r <= 1.4 * largest P / 1.029, which
// takes in every P's active distance near P / 1.029. A small P's peak is
// far narrower than the even grid's step, so besides the even grid both
// curves are sampled densely around every P / 1.029.
std::optional<GroupTermCurves> GroupTermCurvesOf(const GroupTermParameters& group2,
                                                 const GroupTermParameters& group3,
                                                 int samples = kCurveSamples);

}  // namespace velmora
