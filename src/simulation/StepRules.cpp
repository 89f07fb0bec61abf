/*
 * Decides which taons a step moves and moves them with checked arithmetic. PlanStep sorts the
 * present taons into those moving on three axes and those moving on X and Y only. ReferenceStep
 * integrates and commits the first set, then the second, so the second set reacts to positions the
 * first has already reached.
 */
#include "StepRules.h"

#include "Checked.h"
#include "ForceLaw.h"

namespace velmora {

namespace {

struct AxisArrays {
  TaonArray<Extended>& next;
  TaonArray<Extended>& nextVelo;
};

AxisArrays ArraysOf(TaonState& st, Axis axis) {
  switch (axis) {
    case Axis::X: return {st.NextX, st.NextVeloX};
    case Axis::Y: return {st.NextY, st.NextVeloY};
    default: return {st.NextZ, st.NextVeloZ};
  }
}

// Integrates taon i on one axis, each operation checked, each value stored
// as soon as it is computed.
void IntegrateAxis(TaonState& st, const StepOptions& o, int i, Axis axis) {
  const Checked f = Force<Checked>(st, o.switches, i, axis);
  const Checked a = f * Checked(st.Dt);
  AxisArrays arr = ArraysOf(st, axis);
  Checked velocity;
  // An edition without hasCool ignores the Cool option; with it, an unchecked Cool still
  // multiplies, by exactly 1.
  if (RulesOf(o.edition).hasCool) {
    const Checked c = CoolingFactor(o);
    velocity = c * Checked(arr.nextVelo[i]) + a;
  } else {
    velocity = Checked(arr.nextVelo[i]) + a;
  }
  arr.nextVelo[i] = velocity.v;
  // The new velocity is already stored, so a fault here leaves it beside the old position.
  arr.next[i] = (Checked(arr.next[i]) + velocity * Checked(st.Dt)).v;
}

class ReferenceEngine : public StepEngine {
 public:
  void Step(TaonState& st, const StepOptions& o) override { ReferenceStep(st, o); }
  const char* Name() const override { return "reference"; }
};

}  // namespace

StepPlan PlanStep(const TaonState& st, const StepOptions& o) {
  StepPlan plan;
  const int n = st.TaonCount;
  // {1, 0} is an empty range: no i is both >= 1 and <= 0.
  const TaonRange zOnly = o.Blockade ? ZOnlyFrozenRange(o.edition, n) : TaonRange{1, 0};
  for (int i = 1; i <= n; ++i) {
    if (!st.IsPresent(i)) continue;
    const bool inZOnly = i >= zOnly.first && i <= zOnly.last;
    const bool frozen = o.Blockade && IsFrozen(o.edition, i);
    plan.movesAllAxes[i] = !frozen && !inZOnly;
    plan.movesXYOnly[i] = inZOnly;
  }
  return plan;
}

void ReferenceStep(TaonState& st, const StepOptions& o) {
  // Exception flags stay set until cleared, so one left by earlier work could be taken for a fault
  // of this step.
  x87::ClearFlags();
  const StepPlan plan = PlanStep(st, o);
  const int n = st.TaonCount;
  for (int i = 1; i <= n; ++i) {
    if (!plan.movesAllAxes[i]) continue;
    IntegrateAxis(st, o, i, Axis::X);
    IntegrateAxis(st, o, i, Axis::Y);
    IntegrateAxis(st, o, i, Axis::Z);
  }
  // Committing inside the loop above would let taon 2 feel the new position of taon 1.
  for (int i = 1; i <= n; ++i)
    if (plan.movesAllAxes[i]) st.CommitWorkingCopies(i, 3);
  // The Z-blocked taons move after the first commit, so their forces see the
  // new positions of every taon moved above.
  for (int i = 1; i <= n; ++i) {
    if (!plan.movesXYOnly[i]) continue;
    IntegrateAxis(st, o, i, Axis::X);
    IntegrateAxis(st, o, i, Axis::Y);
  }
  for (int i = 1; i <= n; ++i)
    if (plan.movesXYOnly[i]) st.CommitWorkingCopies(i, 2);
}

std::unique_ptr<StepEngine> MakeReferenceEngine() { return std::make_unique<ReferenceEngine>(); }

}  // namespace velmora
