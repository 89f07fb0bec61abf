/*
 * Steps an engine through scripted changes while a recorder follows, and keeps a copy of what each
 * step showed to hold later seeks against. The live values, the step counter and the map of shown
 * steps move together: running forward adds to the map, going back cuts it at the step sought.
 */
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include "recording/Replayer.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/RunSession.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::recording_tests {

Action SetOptions(std::int64_t afterStep, std::function<void(StepOptions&)> set) {
  return {afterStep, [set](Live& live) { set(live.options); }, false, 0};
}

Action Edit(std::int64_t afterStep, std::function<void(Live&)> edit, int afterFaults) {
  return {afterStep, std::move(edit), true, afterFaults};
}

// `live_` must be initialised before `step_`, which reads the count from it because `start` has
// been moved from.
ScriptedRun::ScriptedRun(Recording& recording, StepEngine& engine, Live start)
    : recording_(recording), engine_(engine), recorder_(recording, engine), live_(std::move(start)),
      step_(live_.taons.StepCount) {
  recorder_.Start(live_.taons, live_.gaps, step_);
  Show();
}

// Overwrites the state and gap bytes but leaves the fault, so after a failed attempt the
// part-integrated state joins the fault text already stored.
void ScriptedRun::Show() {
  Shown& s = shown_[step_];
  s.taons = live_.taons;
  s.taons.StepCount = static_cast<std::int32_t>(step_);
  s.gaps = live_.gaps;
}

// The done marks last for one call, and actions after step `last` run before it returns, so a
// later call given the same list runs those again.
void ScriptedRun::RunTo(std::int64_t last, const std::vector<Action>& actions) {
  RunSession session(engine_, live_.taons, static_cast<std::int32_t>(step_));
  std::vector<bool> done(actions.size(), false);
  int faultsHere = 0;
  for (;;) {
    for (std::size_t k = 0; k < actions.size(); ++k) {
      const Action& a = actions[k];
      // The fault count must match exactly: with `afterFaults` 2 the change waits for the third
      // pass at its step.
      if (done[k] || a.afterStep != step_ || a.afterFaults != faultsHere) continue;
      a.change(live_);
      if (a.editsState) recorder_.NoteChange(live_.taons, live_.gaps);
      done[k] = true;
    }
    Show();
    if (step_ == last) return;
    try {
      RecordedStep(session, recorder_, live_.taons, live_.options);
    } catch (const FloatingPointFault& fault) {
      ++faults_;
      shown_[step_].fault = fault.what();
      // The fifth failure in a row leaves RunTo here, with the step not advanced.
      ASSERT_LT(++faultsHere, 5) << "step " << step_ + 1 << " keeps failing";
      continue;
    }
    ++step_;
    faultsHere = 0;
  }
}

void ScriptedRun::RunOnFrom(std::int64_t step, StepEngine& replayEngine) {
  const SeenStep seen = Seek(recording_, step, replayEngine);
  recorder_.RunOnFrom(seen);
  live_.taons = seen.state;
  live_.gaps = seen.gaps;
  if (seen.options) live_.options = *seen.options;
  step_ = seen.step;
  // The step gone back to stays: from 37, entries 38 onward go.
  shown_.erase(shown_.upper_bound(step_), shown_.end());
}

::testing::AssertionResult SeekShowsTheRun(const Recording& recording, const ScriptedRun& run, std::int64_t step,
                                           StepEngine& engine) {
  const SeenStep seen = Seek(recording, step, engine);
  const Shown& shown = run.ShownAt(step);
  if (seen.step != step) return ::testing::AssertionFailure() << "showed step " << seen.step;
  if (!IdenticalBits(seen.state, shown.taons))
    return ::testing::AssertionFailure() << "the state differs at step " << step << " (" << engine.Name() << ")";
  if (seen.gaps != shown.gaps) return ::testing::AssertionFailure() << "the gap bytes differ at step " << step;
  if (seen.fault != shown.fault)
    return ::testing::AssertionFailure() << "fault \"" << seen.fault << "\", the run had \"" << shown.fault << "\"";
  return ::testing::AssertionSuccess();
}

// The reference stays first, as callers pick it by index 0.
std::vector<std::unique_ptr<StepEngine>> ReplayEngines() {
  std::vector<std::unique_ptr<StepEngine>> engines;
  engines.push_back(MakeReferenceEngine());
  engines.push_back(MakeFastEngine(1));
  engines.push_back(MakeFastEngine(2));
  return engines;
}

}  // namespace velmora::recording_tests
