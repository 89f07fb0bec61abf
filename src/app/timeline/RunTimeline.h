#pragma once
// The window's runs recorded, and any recorded step shown again: the
// recording side of the timeline, free of Qt. It hears the window's runs
// through the RunObserver hook, writes them into a Recording through a
// Recorder, and shows a past step by putting the state Seek recomputes into
// the program state (so the scene, the listing, the counter, Save and Save
// As all see that step).
//
// A past step stays shown until a run starts (the run goes on from it, the
// recorded future dropped), a command changes the state (the change is
// made at that step, and the future is dropped too) or another document
// comes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "appkit/AppState.h"
#include "appkit/RunObserver.h"
#include "recording/Recorder.h"
#include "recording/Recording.h"
#include "recording/Replayer.h"

namespace velmora {

class RunTimeline : public RunObserver {
 public:
  // `engine` recomputes steps; it must give the bits of the window's own.
  // The recording starts from the state as it is now.
  RunTimeline(AppState& state, std::unique_ptr<StepEngine> engine);

  void RunStarting() override;
  void BeforeStep(const StepOptions& options) override { recorder_.BeforeStep(options); }
  void AfterStep(const TaonState& taons) override { recorder_.AfterStep(taons); }
  void Faulted(const FloatingPointFault& fault) override { recorder_.NoteFault(fault); }
  void StateChanged() override;
  void NewState() override;

  std::int64_t FirstStep() const { return recording_.FirstStep(); }
  std::int64_t LastStep() const { return recorder_.Step(); }
  // The step the program state holds: a past one shown, or the last.
  std::int64_t ShownStep() const { return shown_ ? shown_->step : LastStep(); }

  // Puts recorded step `step` (clamped to the recording) into the program
  // state. Its fault message when the run's next step failed there, else
  // empty; the state shown is then the one the failed step left.
  const SeenStep& Show(std::int64_t step);

  const Recording& recording() const { return recording_; }
  // The engine that recomputes the recording's steps.
  StepEngine& Engine() { return *engine_; }

  // Makes `recording` (a run opened from a file) the window's, its last
  // step shown as a run's last step is. A recording that does not
  // recompute throws RecordingMismatch, and nothing changes.
  void Adopt(Recording recording);

  // Puts each of `steps` in the program state in turn and calls `visit`
  // with it, until `visit` returns false; then puts back the state, and the
  // step, shown before, also when `visit` throws.
  void Visit(const std::vector<std::int64_t>& steps, const std::function<bool(const SeenStep&)>& visit);

 private:
  void StartRecording(std::int64_t step);
  GapBytes LiveGaps() const { return TakeGapBytes(state_.recordBuffer); }
  bool LiveDiffersFromShown() const;
  void PutLive(const SeenStep& seen);

  AppState& state_;
  std::unique_ptr<StepEngine> engine_;
  Recording recording_;
  Recorder recorder_;
  std::optional<SeenStep> shown_;
};

}  // namespace velmora
