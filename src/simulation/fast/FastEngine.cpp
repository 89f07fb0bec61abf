#include "simulation/fast/FastEngine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "simulation/DocumentValues.h"
#include "simulation/X87.h"
#include "simulation/fast/ExtendedBits.h"
#include "simulation/fast/PairForces.h"
#include "simulation/fast/ThreadChooser.h"
#include "simulation/fast/WorkerPool.h"

namespace velmora {

namespace {

struct AxisArrays {
  TaonArray<Extended>& next;
  TaonArray<Extended>& nextVelo;
};

AxisArrays ArraysOf(TaonState& st, int axis) {
  switch (axis) {
    case 0: return {st.NextX, st.NextVeloX};
    case 1: return {st.NextY, st.NextVeloY};
    default: return {st.NextZ, st.NextVeloZ};
  }
}

// Everything the step reads is finite. Then any infinity or NaN inside the
// step comes from a fault and raises its flag; with an infinite parameter or
// a NaN coordinate the reference may go on without a fault, and its exact
// non-finite bits are left to it.
bool ReadsOnlyFiniteValues(const TaonState& st, const StepPlan& plan) {
  if (st.TaonCount < 0 || st.TaonCount > kMaxTaons) return false;
  for (const DocumentValue& value : kDocumentValues)
    if (!bits::IsFinite(st.*value.member)) return false;
  for (int i = 1; i <= st.TaonCount; ++i) {
    if (!st.IsPresent(i)) continue;
    if (!bits::IsFinite(st.CoordX[i]) || !bits::IsFinite(st.CoordY[i]) || !bits::IsFinite(st.CoordZ[i]))
      return false;
    if (!plan.movesAllAxes[i] && !plan.movesXYOnly[i]) continue;
    const Extended moving[] = {st.NextX[i], st.NextY[i], st.NextZ[i],
                               st.NextVeloX[i], st.NextVeloY[i], st.NextVeloZ[i]};
    for (Extended x : moving)
      if (!bits::IsFinite(x)) return false;
  }
  return true;
}

// Taons integrated per claim of the integration pass.
constexpr int kTaonChunk = 4;

class FastEngine : public FastStepEngine {
 public:
  // chooses: pick, step by step, whether the workers help (ThreadChooser);
  // otherwise they always do.
  FastEngine(int threads, bool chooses) : pool_(threads), chooses_(chooses && threads > 1) {}

  void Step(TaonState& st, const StepOptions& o) override {
    const StepPlan plan = PlanStep(st, o);
    if (!ReadsOnlyFiniteValues(st, plan)) {
      ++counts_.referenceOnly;
      ReferenceStep(st, o);
      return;
    }
    // The step runs in place; the starting state is kept for a replay.
    start_ = st;
    useWorkers_ = !chooses_ || chooser_.UseWorkers();
    const auto begin = std::chrono::steady_clock::now();
    bool done = false;
    try {
      done = TryStep(st, o, plan);
    } catch (...) {
      st = start_;  // a step that cannot finish leaves the state as it was
      throw;
    }
    if (chooses_)
      chooser_.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (done) {
      ++counts_.fast;
      if (useWorkers_ && pool_.Size() > 1) ++counts_.withWorkers;
      return;
    }
    ++counts_.replayed;
    st = start_;
    ReferenceStep(st, o);
  }

  const char* Name() const override { return "fast"; }
  FastEngineCounts Counts() const override { return counts_; }
  ExecutedOperations Operations() const override {
    const ExecutedOperations a = forces_[0].Operations(), b = forces_[1].Operations();
    return {a.ln + b.ln, a.exp + b.exp, a.sqrt + b.sqrt, a.div + b.div};
  }

 private:
  // The passes of the step; false as soon as one raised a fault flag.
  bool TryStep(TaonState& st, const StepOptions& o, const StepPlan& plan) {
    if (Move(st, o, plan.movesAllAxes, 3) != 0) return false;
    return Move(st, o, plan.movesXYOnly, 2) == 0;
  }

  // Integrates the receivers on the first `axes` axes from the committed
  // positions and commits them. Returns the fault flags raised. One hand-over
  // to the workers: each thread computes pairs until none is left, waits
  // for the pairs others still hold, then integrates taons until none is
  // left; a fault in the pairs spoils the integration, but the step is then
  // done again by the reference anyway.
  std::uint16_t Move(TaonState& st, const StepOptions& o, const bool* receives, int axes) {
    bool any = false;
    for (int i = 1; i <= st.TaonCount; ++i) any = any || receives[i];
    if (!any) return 0;
    // Each pass keeps its own pair list, made again only when its receivers
    // or switches change.
    PairForces& forces = forces_[axes == 3 ? 0 : 1];
    const std::uint16_t flags = forces.Prepare(st, o.switches, receives, axes);
    if (flags != 0) return flags;
    nextTaon_.store(1, std::memory_order_relaxed);
    return pool_.Run(
        [&](int) {
          forces.ComputePairs();
          forces.AwaitAllPairs();
          IntegrateClaimed(forces, st, o, receives, axes);
        },
        useWorkers_);
  }

  // Integrates and commits chunks of receivers until none is left.
  void IntegrateClaimed(const PairForces& forces, TaonState& st, const StepOptions& o, const bool* receives,
                        int axes) {
    for (;;) {
      const int first = nextTaon_.fetch_add(kTaonChunk, std::memory_order_relaxed);
      if (first > st.TaonCount) return;
      const int last = std::min(first + kTaonChunk - 1, st.TaonCount);
      for (int k = first; k <= last; ++k)
        if (receives[k]) IntegrateAndCommit(forces, st, o, k, axes);
    }
  }

  // The reference's integration of taon k, axis by axis, then its commit.
  // The forces were taken before any commit, so committing here is the
  // reference's commit pass.
  static void IntegrateAndCommit(const PairForces& forces, TaonState& st, const StepOptions& o, int k, int axes) {
    const bool hasCool = RulesOf(o.edition).hasCool;
    Extended force[3];
    forces.Sums(k, force);
    for (int axis = 0; axis < axes; ++axis) {
      const Extended f = force[axis];
      const Extended a = f * st.Dt;
      AxisArrays arr = ArraysOf(st, axis);
      const Extended velocity = hasCool ? CoolingFactor(o) * arr.nextVelo[k] + a : arr.nextVelo[k] + a;
      arr.nextVelo[k] = velocity;
      arr.next[k] = arr.next[k] + velocity * st.Dt;
    }
    st.CommitWorkingCopies(k, axes);
  }

  WorkerPool pool_;
  const bool chooses_;
  ThreadChooser chooser_;
  bool useWorkers_ = true;
  alignas(64) std::atomic<int> nextTaon_{1};
  PairForces forces_[2];  // the pass on all axes, the pass on X and Y
  TaonState start_;
  FastEngineCounts counts_;
};

}  // namespace

std::unique_ptr<FastStepEngine> MakeFastEngine(int threads) {
  if (threads > 0) return std::make_unique<FastEngine>(threads, false);
  return std::make_unique<FastEngine>(static_cast<int>(std::thread::hardware_concurrency()), true);
}

}  // namespace velmora
