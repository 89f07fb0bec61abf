// The pair force law: signs, groups, switches, hand-checked values and the
// faults of bad inputs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StateBuilders.h"
#include "simulation/ForceLaw.h"

namespace velmora {
namespace {

using fixtures::EmptyState;
using fixtures::Place;

std::string FaultOf(const TaonState& st, const ForceSwitches& sw, int k) {
  try {
    ForceX(st, sw, k);
  } catch (const FloatingPointFault& e) {
    return e.what();
  }
  return "no fault";
}

TEST(ForceLaw, ALoneTaonFeelsNothing) {
  TaonState st = EmptyState();
  Place(st, 5, 0.3L, -0.2L, 0.7L);
  Place(st, 9, 0.3L, -0.2L, 0.7L);  // absent taons take no part, wherever they are
  st.Present[9] = 0;
  const ForceSwitches sw;
  EXPECT_EQ(ForceX(st, sw, 5), 0.0L);
  EXPECT_EQ(ForceY(st, sw, 5), 0.0L);
  EXPECT_EQ(ForceZ(st, sw, 5), 0.0L);
}

TEST(ForceLaw, PairSignByScope) {
  ForceSwitches gravo;
  ForceSwitches tao;
  tao.taoscope = true;
  EXPECT_EQ(PairSign(1, 2, gravo) * ScopeSign(gravo), -1);
  EXPECT_EQ(PairSign(2, 1, gravo) * ScopeSign(gravo), -1);
  EXPECT_EQ(PairSign(1, 3, gravo) * ScopeSign(gravo), -1);
  EXPECT_EQ(PairSign(1, 2, tao) * ScopeSign(tao), -1);
  EXPECT_EQ(PairSign(1, 3, tao) * ScopeSign(tao), 1);
  EXPECT_EQ(PairSign(7, 60, tao) * ScopeSign(tao), -1);
}

// Two group 1 taons one unit apart on x: every factor of the group 1 form is
// exact but the exponential, so the values can be checked by hand.
TEST(ForceLaw, GroupOneFormsByHand) {
  TaonState st = EmptyState();
  st.A1 = 1;
  st.B1 = 1;
  Place(st, 1, 0, 0, 0);
  Place(st, 2, 1, 0, 0);
  ForceSwitches sw;  // Gravoscope: q = -1, w = (-1 * -1) / 1 = 1
  EXPECT_EQ(ForceX(st, sw, 1), x87::Exp(-1.0L));
  EXPECT_EQ(ForceX(st, sw, 2), -x87::Exp(-1.0L));
  EXPECT_EQ(ForceY(st, sw, 1), 0.0L);
  sw.vForm = true;  // v form: 0 - (1 - ln 1) * (1^1 * 1)
  EXPECT_EQ(ForceX(st, sw, 1), -1.0L);
  sw.taoscope = true;  // odd difference: q = -1 as well
  EXPECT_EQ(ForceX(st, sw, 1), -1.0L);
}

// The group term is -dU/dr of U(r) = s^(10 (2.5 - s^20) / s), s = 1.029 r / P.
TEST(ForceLaw, GroupTermIsTheSlopeOfItsPotential) {
  auto potential = [](long double P, long double r) {
    const long double s = 1.029L / P * r;
    return std::pow(s, 10 * (2.5L - std::pow(s, 20.0L)) / s);
  };
  for (Extended P : {0.3L, 0.671L, 1.2L}) {
    for (Extended ratio : {0.8L, 0.95L, 1.0L, 1.05L}) {
      const Extended r = ratio * P / 1.029L;
      const Extended h = 1e-7L * r;
      const Extended slope = (potential(P, r + h) - potential(P, r - h)) / (2 * h);
      const Extended term = GroupTerm<Extended>(P, r);
      EXPECT_NEAR(term, -slope, 1e-6L * (1 + std::fabs(slope))) << P << " " << r;
    }
  }
  // Far from s = 1 the term underflows to exactly 0.
  EXPECT_EQ(GroupTerm<Extended>(0.3L, 3.0L), 0.0L);
  EXPECT_EQ(GroupTerm<Extended>(1.2L, 0.001L), 0.0L);
}

// The steps of the group term in their written order, each with the
// processor's primitives: the last bits depend on that order.
TEST(ForceLaw, GroupTermKeepsTheWrittenOrderToTheLastBit) {
  auto power = [](Extended base, Extended exponent) { return x87::Exp(exponent * x87::Ln(base)); };
  for (Extended P : {0.3L, 0.671L, 1.25L}) {
    for (Extended ratio : {0.93L, 1.01L, 1.2L}) {
      const Extended r = ratio * P / 1.029L;
      const Extended s = (1.029L / P) * r;
      const Extended g = power(0.1029L / P, -1);
      const Extended a = power(r, -2) * g;
      const Extended b = (2.5L - power(s, 20)) * a;
      const Extended c = (1 - x87::Ln(s)) * b;
      const Extended e = -(c - x87::Ln(s) * (power(s, 18) * (205.8L / P)));
      const Extended f = 2.5L - power(s, 20);
      const Extended h = power((0.1029L / P) * r, -1) * f;
      EXPECT_TRUE(SameBits(GroupTerm<Extended>(P, r), power(s, h) * e)) << P << " " << r;
    }
  }
}

// The contribution of j to k depends on the group of the source j.
TEST(ForceLaw, ContributionFollowsTheSourceGroup) {
  TaonState st = EmptyState();
  st.A1 = 2;
  st.A2 = 3;
  Place(st, 1, 0, 0, 0);       // group 1
  Place(st, 21, 0.3L, 0, 0);   // group 2, near s = 1 for B2
  const ForceSwitches sw;
  const Extended onGroup2 = ForceX(st, sw, 21);  // from taon 1: A1, B1
  const Extended onGroup1 = ForceX(st, sw, 1);   // from taon 21: A2 and the B2..D2 terms

  const Extended r = 0.3L;
  const Extended w = 1;  // q = -1, dx = -0.3 for k = 1
  const Extended terms = ((0 + GroupTerm<Extended>(st.B2, r)) + GroupTerm<Extended>(st.C2, r)) +
                         GroupTerm<Extended>(st.D2, r);
  EXPECT_EQ(onGroup1, (w * st.A2) * terms + 0);
  const Extended t = ((-w * Power<Extended>(r, -2)) * st.A1) * st.B1;
  EXPECT_EQ(onGroup2, x87::Exp(-st.B1 / r) * t + 0);
}

TEST(ForceLaw, SwitchesSilenceTheirGroupsOnly) {
  TaonState st = EmptyState();
  Place(st, 30, 0, 0, 0);
  Place(st, 2, 0.5L, 0.1L, 0);   // group 1 source
  Place(st, 25, 0, 0.31L, 0);    // group 2 source
  Place(st, 45, 0, 0, 0.65L);    // group 3 source
  auto forceWith = [&](auto set) {
    ForceSwitches sw;
    set(sw);
    return ForceX(st, sw, 30) + ForceY(st, sw, 30) * 1e3L + ForceZ(st, sw, 30) * 1e6L;
  };
  const Extended all = forceWith([](ForceSwitches&) {});
  const Extended no1 = forceWith([](ForceSwitches& s) { s.group1Off = true; });
  const Extended no2 = forceWith([](ForceSwitches& s) { s.group2Off = true; });
  const Extended no3 = forceWith([](ForceSwitches& s) { s.group3Off = true; });
  const Extended none = forceWith([](ForceSwitches& s) { s.group1Off = s.group2Off = s.group3Off = true; });
  EXPECT_EQ(none, 0.0L);
  EXPECT_NE(all, no1);
  EXPECT_NE(all, no2);
  EXPECT_NE(all, no3);

  // The v form changes only what group 1 sources give.
  st.Present[2] = 0;
  const Extended withoutGroup1 = forceWith([](ForceSwitches&) {});
  const Extended vFormWithoutGroup1 = forceWith([](ForceSwitches& s) { s.vForm = true; });
  EXPECT_EQ(withoutGroup1, vFormWithoutGroup1);
}

TEST(ForceLaw, BadInputsFault) {
  const struct {
    const char* what;
    void (*setUp)(TaonState&, ForceSwitches&);
    std::string message;
  } cases[] = {
      {"two taons at one position",
       [](TaonState& st, ForceSwitches&) {
         Place(st, 1, 0.5L, 0.5L, 0.5L);
         Place(st, 2, 0.5L, 0.5L, 0.5L);
       },
       kZeroDivideText},
      {"B2 of zero, group 1 only, group 2 switched off",
       [](TaonState& st, ForceSwitches& sw) {
         Place(st, 1, 0, 0, 0);
         Place(st, 2, 1, 0, 0);
         st.B2 = 0;
         sw.group2Off = true;
       },
       kZeroDivideText},
      {"D3 of zero with every group off",
       [](TaonState& st, ForceSwitches& sw) {
         Place(st, 1, 0, 0, 0);
         Place(st, 41, 1, 0, 0);
         st.D3 = 0;
         sw.group1Off = sw.group2Off = sw.group3Off = true;
       },
       kZeroDivideText},
      {"negative C2",
       [](TaonState& st, ForceSwitches&) {
         Place(st, 1, 0, 0, 0);
         Place(st, 2, 1, 0, 0);
         st.C2 = -0.5L;
       },
       kInvalidOperationText},
      {"negative B3",
       [](TaonState& st, ForceSwitches&) {
         Place(st, 41, 0, 0, 0);
         Place(st, 42, 1, 0, 0);
         st.B3 = -1;
       },
       kInvalidOperationText},
      {"group 1 exponential beyond the range",
       [](TaonState& st, ForceSwitches&) {
         Place(st, 1, 0, 0, 0);
         Place(st, 2, 0.001L, 0, 0);
         st.B1 = -20;
       },
       kOverflowText},
      {"group 1 v form power beyond the range",
       [](TaonState& st, ForceSwitches& sw) {
         Place(st, 1, 0, 0, 0);
         Place(st, 2, 10, 0, 0);
         st.B1 = 50000;  // 10^(50000 / 10) is beyond the range
         sw.vForm = true;
       },
       kOverflowText},
  };
  for (const auto& c : cases) {
    TaonState st = EmptyState();
    ForceSwitches sw;
    c.setUp(st, sw);
    const int k = st.IsPresent(1) ? 1 : 41;
    EXPECT_EQ(FaultOf(st, sw, k), c.message) << c.what;
  }
}

TEST(ForceLaw, UncheckedAndCheckedGiveTheSameBits) {
  const TaonState st = fixtures::LatticeState();
  ForceSwitches sw;
  sw.taoscope = true;
  for (int k : {1, 17, 33, 60}) {
    for (Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
      EXPECT_TRUE(SameBits(Force<Extended>(st, sw, k, axis), Value(Force<Checked>(st, sw, k, axis))));
    }
  }
}

}  // namespace
}  // namespace velmora
