#pragma once
// A run as the window makes it, recorded: after each step the script's
// changes (options, edits of the state or the gap bytes), then the next
// step, retried after a fault. It keeps what every step showed, so a seek
// can be held against the run itself.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recording/Recorder.h"
#include "recording/Recording.h"
#include "simulation/StepRules.h"

namespace velmora::recording_tests {

// What the run has between two steps.
struct Live {
  TaonState taons;
  GapBytes gaps{};
  StepOptions options;
};

// A change made after step `afterStep` once `afterFaults` attempts of the
// next step have failed. An edit of the state is told to the recorder; a
// change of the options only reaches it with the next step.
struct Action {
  std::int64_t afterStep;
  std::function<void(Live&)> change;
  bool editsState = true;
  int afterFaults = 0;
};

Action SetOptions(std::int64_t afterStep, std::function<void(StepOptions&)> set);
Action Edit(std::int64_t afterStep, std::function<void(Live&)> edit, int afterFaults = 0);

// What a step showed: the state when the counter showed it and the next
// step had not been done, and the fault of the last failed attempt.
struct Shown {
  TaonState taons;
  GapBytes gaps{};
  std::string fault;
};

class ScriptedRun {
 public:
  // Records from `start` (after step start.taons.StepCount) with `engine`.
  ScriptedRun(Recording& recording, StepEngine& engine, Live start);

  // Runs up to step `last`, doing the actions after their steps. A step
  // that keeps failing with no action left to change it ends the test.
  void RunTo(std::int64_t last, const std::vector<Action>& actions);
  // Goes back to step `step` as the window's Go from a past step does: the
  // seek's state becomes the live one and the recorded future is dropped.
  void RunOnFrom(std::int64_t step, StepEngine& replayEngine);

  const Shown& ShownAt(std::int64_t step) const { return shown_.at(step); }
  std::int64_t Last() const { return step_; }
  int FaultsMet() const { return faults_; }
  Recorder& recorder() { return recorder_; }
  Live& live() { return live_; }

 private:
  void Show();

  Recording& recording_;
  StepEngine& engine_;
  Recorder recorder_;
  Live live_;
  std::int64_t step_;
  std::map<std::int64_t, Shown> shown_;
  int faults_ = 0;
};

// The seek of `step` equals what the run showed, bit for bit (the state,
// the gap bytes and the fault).
::testing::AssertionResult SeekShowsTheRun(const Recording& recording, const ScriptedRun& run, std::int64_t step,
                                           StepEngine& engine);

// The engines a recording is recomputed with: the reference, the fast
// engine with one and with two threads.
std::vector<std::unique_ptr<StepEngine>> ReplayEngines();

}  // namespace velmora::recording_tests
