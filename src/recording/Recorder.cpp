/*
 * Turns the events of a run into checkpoints and changes filed under step_. expected_ is the image
 * an edit is compared with; steps and faults clear it, and NoteChange then recomputes it by a
 * seek.
 */
#include "recording/Recorder.h"

namespace velmora {

void Recorder::Start(const TaonState& taons, const GapBytes& gaps, std::int64_t step) {
  step_ = step;
  recording_.Start(step_, taons, gaps);
  due_ = recording_.CheckpointDueAfter(step_);
  options_.reset();
  gaps_ = gaps;
  expected_ = ImageOf(taons, gaps);
}

void Recorder::NoteOptions(const StepOptions& options) {
  options_ = options;
  AddChange({step_, options});
}

void Recorder::NoteFault(const FloatingPointFault& fault) {
  AddChange({step_, FaultMet{fault.what()}});
  expected_.reset();
}

void Recorder::NoteChange(const TaonState& taons, const GapBytes& gaps) {
  if (!expected_) {
    // Runs before this edit is logged, so the seek gives the state the edit started from.
    const SeenStep before = Seek(recording_, step_, engine_);
    expected_ = ImageOf(before.state, before.gaps);
  }
  StateImage now = ImageOf(taons, gaps);
  StateDiff diff = StateDiff::Between(*expected_, now);
  *expected_ = now;
  gaps_ = gaps;
  if (!diff.empty()) AddChange({step_, std::move(diff)});
}

void Recorder::RunOnFrom(const SeenStep& seen) {
  recording_.DropAfter(seen.step);
  step_ = seen.step;
  due_ = recording_.CheckpointDueAfter(step_);
  options_ = seen.options;
  gaps_ = seen.gaps;
  expected_ = ImageOf(seen.state, seen.gaps);
}

void Recorder::TakeCheckpoint(const TaonState& taons) {
  // AfterStep receives no gap bytes, so those last noted are used.
  recording_.AddCheckpoint(Checkpoint::Take(step_, taons, gaps_, options_));
  due_ = recording_.CheckpointDueAfter(step_);
}

void Recorder::AddChange(Change change) {
  recording_.AddChange(std::move(change));
  // The addition may have thinned the checkpoints, which doubles the spacing and can move the due
  // step.
  due_ = recording_.CheckpointDueAfter(step_);
}

}  // namespace velmora
