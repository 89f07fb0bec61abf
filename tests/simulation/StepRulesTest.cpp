// One step of the run: integration, commit, frozen taons of both editions,
// cooling and what a fault leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StateBuilders.h"
#include "simulation/ForceLaw.h"
#include "simulation/StepRules.h"

namespace velmora {
namespace {

using fixtures::EmptyState;
using fixtures::LatticeState;
using fixtures::Place;

// Runs ReferenceStep on small hand-made states and on the 60-taon lattice, and compares the
// outcome exactly or bit for bit. A test builds a state, keeps a copy where it needs the start,
// and steps it with the switches set here. Together the tests follow a step from integration into
// the Next arrays, through the commit to the Coord, Velo and Display arrays, to the later pass for
// taons that move in X and Y alone. Two tests break the step off in different stages to show how
// much of it stays done.
StepOptions Options(Edition edition, bool blockade, bool cool = false) {
  StepOptions o;
  o.edition = edition;
  o.Blockade = blockade;
  o.Cool = cool;
  return o;
}

TEST(Step, NothingPresentChangesNothing) {
  TaonState st = EmptyState();
  const TaonState before = st;
  ReferenceStep(st, Options(Edition::Velmora2010B, true));
  EXPECT_TRUE(IdenticalBits(st, before));
}

TEST(Step, SemiImplicitEulerCommitsEveryCopy) {
  TaonState st = EmptyState();
  st.A1 = 1;
  st.B1 = 1;
  st.Dt = 0.5L;
  Place(st, 1, 0, 0, 0);
  Place(st, 2, 1, 0, 0);
  // Both copies are set because Place has already synced them and the step starts from the Next
  // one.
  st.VeloY[1] = st.NextVeloY[1] = 0.25L;
  ReferenceStep(st, Options(Edition::Velmora2010, false));
  const Extended a = x87::Exp(-1.0L) * 0.5L;  // ForceX(1) = e^-1, times Dt
  EXPECT_EQ(st.VeloX[1], a);
  EXPECT_EQ(st.CoordX[1], a * 0.5L);  // the new velocity moves the taon
  // 0.25 * 0.5 = 0.125: the pair lies along X, so no force acts in Y.
  EXPECT_EQ(st.CoordY[1], 0.125L);
  // Taon 2 gets the mirrored force, taken with taon 1 still at 0 and not at its new place near
  // 0.092. Forces within one pass use the positions from before the commit.
  EXPECT_EQ(st.CoordX[2], 1 - a * 0.5L);
  for (int i : {1, 2}) {
    EXPECT_TRUE(SameBits(st.NextX[i], st.CoordX[i]));
    EXPECT_TRUE(SameBits(st.DisplayX[i], st.CoordX[i]));
    EXPECT_TRUE(SameBits(st.NextVeloY[i], st.VeloY[i]));
    EXPECT_TRUE(SameBits(st.DisplayY[i], st.CoordY[i]));
  }
}

TEST(Step, ContinuesFromTheNextArrays) {
  TaonState st = EmptyState();
  st.Dt = 1;
  Place(st, 3, 0, 0, 0);
  // Coord and Velo stay 0, so the expected 2 + 1 * 1 = 3 can come from the Next copies alone.
  st.NextX[3] = 2;
  st.NextVeloX[3] = 1;
  ReferenceStep(st, Options(Edition::Velmora2010B, false));
  EXPECT_EQ(st.CoordX[3], 3.0L);
  EXPECT_EQ(st.VeloX[3], 1.0L);
}

TEST(Step, CoolRetainsNinetyNinePercentPerStep) {
  TaonState st = EmptyState();
  st.Dt = 0.1L;
  Place(st, 7, 0, 0, 0);
  st.VeloX[7] = st.NextVeloX[7] = 1;
  st.VeloZ[7] = st.NextVeloZ[7] = -2;
  ReferenceStep(st, Options(Edition::Velmora2010B, false, true));
  // The added 0 is the force term of a lone taon. Position then advances with the cooled velocity,
  // not the old one.
  EXPECT_EQ(st.VeloX[7], kCoolingRetention * 1.0L + 0);
  EXPECT_EQ(st.VeloZ[7], kCoolingRetention * -2.0L + 0);
  EXPECT_EQ(st.CoordX[7], st.VeloX[7] * 0.1L);
  ReferenceStep(st, Options(Edition::Velmora2010B, false, true));
  EXPECT_EQ(st.VeloX[7], kCoolingRetention * (kCoolingRetention * 1.0L + 0) + 0);

  // Edition Velmora2010 knows no cooling: the switch does nothing there.
  TaonState plain = EmptyState();
  plain.Dt = 0.1L;
  Place(plain, 7, 0, 0, 0);
  plain.VeloX[7] = plain.NextVeloX[7] = 1;
  ReferenceStep(plain, Options(Edition::Velmora2010, false, true));
  EXPECT_EQ(plain.VeloX[7], 1.0L);
}

TEST(Step, ZeroTimeStepMovesNothingButCoolStillShrinks) {
  TaonState st = LatticeState();
  st.Dt = 0;
  // With Dt at 0 the force and displacement products vanish, but the retention factor does not
  // depend on Dt.
  st.VeloX[6] = st.NextVeloX[6] = 1;
  ReferenceStep(st, Options(Edition::Velmora2010B, false, true));
  EXPECT_EQ(st.CoordX[6], 0.6L);
  EXPECT_EQ(st.VeloX[6], kCoolingRetention);
}

// Which taons a blockaded step leaves where they were.
struct FrozenCase {
  Edition edition;
  std::vector<int> frozen;
  // Taons held in Z while X and Y still move.
  std::vector<int> zOnly;
};

TEST(Step, BlockadeFreezesTheEditionsSets) {
  const FrozenCase cases[] = {
      {Edition::Velmora2010B, {16, 17, 18, 19, 20, 57, 58, 59, 60}, {13, 14, 15}},
      {Edition::Velmora2010, {16, 17, 18, 19, 20, 40, 60}, {}},
  };
  for (const FrozenCase& c : cases) {
    TaonState st = LatticeState();
    st.Dt = 0.001L;
    const TaonState before = st;
    ReferenceStep(st, Options(c.edition, true));
    auto has = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
    for (int i = 1; i <= 60; ++i) {
      const bool xMoved = !SameBits(st.CoordX[i], before.CoordX[i]);
      // Z counts as moved when position or velocity changes, so a held taon has to keep both.
      const bool zMoved = !SameBits(st.CoordZ[i], before.CoordZ[i]) || !SameBits(st.VeloZ[i], before.VeloZ[i]);
      if (has(c.frozen, i)) {
        EXPECT_FALSE(xMoved || zMoved) << i;
        // An untouched Next velocity shows that the integration itself was skipped, not just its
        // commit.
        EXPECT_TRUE(SameBits(st.NextVeloY[i], before.NextVeloY[i])) << i;
      } else if (has(c.zOnly, i)) {
        EXPECT_TRUE(xMoved) << i;
        EXPECT_FALSE(zMoved) << i;
        EXPECT_TRUE(SameBits(st.NextZ[i], before.NextZ[i])) << i;
      } else {
        EXPECT_TRUE(xMoved && zMoved) << i;
      }
    }
    // Without the blockade every taon moves.
    TaonState free = before;
    // Shows that the frozen taons do feel a force, so their rest above comes from the blockade and
    // not from balanced forces.
    ReferenceStep(free, Options(c.edition, false));
    for (int i : c.frozen) EXPECT_FALSE(SameBits(free.CoordX[i], before.CoordX[i])) << i;
  }
}

// The Z-blocked taons move after the first commit: their forces see the new
// positions of the taons moved before them.
TEST(Step, ZBlockedPassSeesTheFirstCommit) {
  TaonState st = LatticeState();
  st.Dt = 0.01L;
  const TaonState before = st;
  const StepOptions o = Options(Edition::Velmora2010B, true);
  // The plan is made from the copy, because the step is about to change st.
  const StepPlan plan = PlanStep(before, o);
  EXPECT_TRUE(plan.movesXYOnly[13] && plan.movesXYOnly[15] && !plan.movesXYOnly[16]);
  EXPECT_TRUE(plan.movesAllAxes[1] && !plan.movesAllAxes[13] && !plan.movesAllAxes[57]);
  ReferenceStep(st, o);

  // What taon 13 sees: every taon of the first passes already committed.
  TaonState afterFirstCommit = before;
  for (int i = 1; i <= 60; ++i) {
    // Taons 13 to 15 keep their old places here, since none of them is committed yet when the
    // force on 13 is taken.
    if (!plan.movesAllAxes[i]) continue;
    afterFirstCommit.CoordX[i] = st.CoordX[i];
    afterFirstCommit.CoordY[i] = st.CoordY[i];
    afterFirstCommit.CoordZ[i] = st.CoordZ[i];
  }
  const Extended f = ForceX(afterFirstCommit, o.switches, 13);
  // If both forces were equal, the check below could not tell a two-pass step from a single pass,
  // so the test stops here.
  ASSERT_NE(f, ForceX(before, o.switches, 13));
  EXPECT_EQ(st.VeloX[13], CoolingFactor(o) * before.NextVeloX[13] + f * st.Dt);
}

// Takes the state by reference so that the caller can examine what the interrupted step left in
// it. "no fault" differs from every fault text used here, so a missing fault fails the comparison.
std::string StepFault(TaonState& st, const StepOptions& o) {
  try {
    ReferenceStep(st, o);
  } catch (const FloatingPointFault& e) {
    return e.what();
  }
  return "no fault";
}

// A fault in Y of taon 1: its X is integrated into the Next arrays, nothing
// is committed.
TEST(Step, FaultInTheSecondAxisKeepsTheFirstAxisIntegrated) {
  TaonState st = EmptyState();
  // The pair lies along Y, so w is 0 for X and 1 for Y. There 1e4932 * 2 passes the largest
  // Extended, about 1.19e4932.
  st.A1 = 1e4932L;  // (w A1) B1 overflows where w = 1, not where w = 0
  st.B1 = 2;
  st.Dt = 0.5L;
  Place(st, 1, 0, 0, 0);
  Place(st, 2, 0, 1, 0);
  st.VeloX[1] = st.NextVeloX[1] = 1;
  const TaonState before = st;
  EXPECT_EQ(StepFault(st, Options(Edition::Velmora2010, false)), kOverflowText);
  EXPECT_EQ(st.NextX[1], 0.5L);
  EXPECT_EQ(st.NextVeloX[1], 1.0L);
  EXPECT_TRUE(SameBits(st.NextY[1], before.NextY[1]));
  EXPECT_TRUE(SameBits(st.CoordX[1], before.CoordX[1]));
  // Taon 2 comes after taon 1, so the fault arrives before its X is integrated.
  EXPECT_TRUE(SameBits(st.NextX[2], before.NextX[2]));
}

// A fault in the Z-blocked pass leaves the taons of the first passes moved.
TEST(Step, FaultInTheZBlockedPassKeepsTheFirstCommit) {
  TaonState st = EmptyState();
  st.Dt = 0.1L;
  st.A1 = 1;
  st.B1 = 1;
  st.A3 = std::numeric_limits<Extended>::infinity();  // inf * 0 far from s = 1
  Place(st, 13, 0, 0, 0);
  Place(st, 41, 3, 0, 0);
  const TaonState before = st;
  EXPECT_EQ(StepFault(st, Options(Edition::Velmora2010B, true)), kInvalidOperationText);
  // Taon 41 belongs to the first pass and is committed, display copy included, before the force on
  // taon 13 faults. Taon 13 faults on its first axis, so even its NextX is unchanged.
  EXPECT_FALSE(SameBits(st.CoordX[41], before.CoordX[41]));
  EXPECT_TRUE(SameBits(st.DisplayX[41], st.CoordX[41]));
  EXPECT_TRUE(SameBits(st.CoordX[13], before.CoordX[13]));
  EXPECT_TRUE(SameBits(st.NextX[13], before.NextX[13]));
}

TEST(Step, RepeatsBitForBit) {
  TaonState a = LatticeState();
  TaonState b = LatticeState();
  StepOptions o = Options(Edition::Velmora2010B, true, true);
  o.switches.taoscope = true;
  o.switches.vForm = true;
  // The two states take turns, so anything a step kept outside its state could show up in the
  // other one.
  for (int n = 0; n < 2; ++n) {
    ReferenceStep(a, o);
    ReferenceStep(b, o);
  }
  EXPECT_TRUE(IdenticalBits(a, b));
}

}  // namespace
}  // namespace velmora
