#pragma once
// What the run loop and the commands that change the state tell a
// recording. Per step it costs a comparison of the options and of the step
// with the next checkpoint's; a checkpoint is taken every Spacing() steps.
//
// A run loop step:        recorder.BeforeStep(options); step;  recorder.AfterStep(taons);
//   (or RecordedStep below); a fault in the step: recorder.NoteFault(fault).
// Any change of the state between steps (Dt, the editor's "&Yes" even when
// the editor is then cancelled, a document opened or saved by the editor,
// anything else): recorder.NoteChange(taons, gaps), after it. A change
// noted twice, or a call with nothing changed, records nothing; calling it
// when a run starts catches a change that was not told.
// Opening another document: recorder.Start(taons, gaps, step).
// Running on from a shown past step: recorder.RunOnFrom(seen), and the
// live state and record buffer take seen's state and gap bytes.

#include <cstdint>
#include <optional>

#include "recording/Recording.h"
#include "recording/Replayer.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/RunSession.h"

namespace velmora {

class Recorder {
 public:
  // `engine` recomputes the state before a change (see NoteChange); the
  // run's own engine will do.
  Recorder(Recording& recording, StepEngine& engine) : recording_(recording), engine_(engine) {}

  // A new recording from this state, after step `step`: the run's counter
  // (StepCount; after New or Open during a run, the loop's own counter,
  // from which it goes on counting).
  void Start(const TaonState& taons, const GapBytes& gaps, std::int64_t step);

  // The next step will be done with these options.
  void BeforeStep(const StepOptions& options) {
    if (!options_ || !(*options_ == options)) NoteOptions(options);
  }
  // The step completed; taons is the state it left.
  void AfterStep(const TaonState& taons) {
    recording_.AddStep(++step_);
    expected_.reset();
    if (step_ >= due_) TakeCheckpoint(taons);
  }
  // The step failed with this fault; taons hold what it left.
  void NoteFault(const FloatingPointFault& fault);

  // The state was changed between steps; taons and gaps are what it is now.
  // The change is kept as the bytes it changed, against the state before
  // it, which is recomputed by a seek (at most a checkpoint's spacing of
  // steps) unless it is known from the last change or seek.
  void NoteChange(const TaonState& taons, const GapBytes& gaps);

  // Drops the recording after seen.step and goes on from there.
  void RunOnFrom(const SeenStep& seen);

  // The last step recorded.
  std::int64_t Step() const { return step_; }

 private:
  void NoteOptions(const StepOptions& options);
  void TakeCheckpoint(const TaonState& taons);
  void AddChange(Change change);

  Recording& recording_;
  StepEngine& engine_;
  std::int64_t step_ = 0;
  std::int64_t due_ = 0;
  std::optional<StepOptions> options_;
  GapBytes gaps_{};
  // The image of the state now, when known without a seek.
  std::optional<StateImage> expected_;
};

// One step of a recorded run: the step of `run`, told to the recorder. A
// fault is noted and passed on.
inline std::int32_t RecordedStep(RunSession& run, Recorder& recorder, const TaonState& taons,
                                 const StepOptions& options) {
  recorder.BeforeStep(options);
  std::int32_t step;
  try {
    step = run.Step(options);
  } catch (const FloatingPointFault& fault) {
    recorder.NoteFault(fault);
    throw;
  }
  recorder.AfterStep(taons);
  return step;
}

}  // namespace velmora
