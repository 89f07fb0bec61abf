#include "app/timeline/RunTimeline.h"

#include "recording/StateImage.h"

namespace velmora {

RunTimeline::RunTimeline(AppState& state, std::unique_ptr<StepEngine> engine)
    : state_(state), engine_(std::move(engine)), recorder_(recording_, *engine_) {
  StartRecording(state_.taons.StepCount);
}

void RunTimeline::StartRecording(std::int64_t step) {
  shown_.reset();
  recorder_.Start(state_.taons, LiveGaps(), step);
}

void RunTimeline::RunStarting() {
  if (shown_) {
    // The run goes on from the step shown: its state is the live one, and
    // a change made to it since is noted after the recorded future goes.
    recorder_.RunOnFrom(*shown_);
    shown_.reset();
  } else if (state_.taons.StepCount != static_cast<std::int32_t>(recorder_.Step())) {
    // The counter was set by a command that did not say so: a run of its own.
    StartRecording(state_.taons.StepCount);
    return;
  }
  recorder_.NoteChange(state_.taons, LiveGaps());
}

void RunTimeline::StateChanged() {
  if (shown_) {
    if (!LiveDiffersFromShown()) return;
    // A change made at a past step: the run goes on from there with it.
    recorder_.RunOnFrom(*shown_);
    shown_.reset();
  }
  recorder_.NoteChange(state_.taons, LiveGaps());
}

void RunTimeline::NewState() {
  // During a run its loop goes on counting from the step it did last.
  StartRecording(state_.taons.Stopped ? state_.taons.StepCount : recorder_.Step());
}

bool RunTimeline::LiveDiffersFromShown() const {
  return ImageOf(state_.taons, LiveGaps()) != ImageOf(shown_->state, shown_->gaps);
}

const SeenStep& RunTimeline::Show(std::int64_t step) {
  shown_ = Seek(recording_, step, *engine_);
  PutLive(*shown_);
  return *shown_;
}

void RunTimeline::PutLive(const SeenStep& seen) {
  TaonState& live = state_.taons;
  const bool stopped = live.Stopped, showTime = live.ShowTime;
  live = seen.state;
  live.Stopped = stopped;
  live.ShowTime = showTime;
  PutGapBytes(seen.gaps, state_.recordBuffer);
}

void RunTimeline::Adopt(Recording recording) {
  // Recomputed first: a recording that fails leaves everything as it was.
  const SeenStep last = Seek(recording, recording.LastStep(), *engine_);
  recording_ = std::move(recording);
  recorder_.RunOnFrom(last);
  shown_.reset();
  PutLive(last);
}

void RunTimeline::Visit(const std::vector<std::int64_t>& steps, const std::function<bool(const SeenStep&)>& visit) {
  // What is shown now comes back afterwards, whatever happens on the way.
  struct PutBack {
    RunTimeline& timeline;
    std::optional<SeenStep> shown;
    TaonState taons;
    RecordBuffer buffer;
    ~PutBack() {
      timeline.shown_ = std::move(shown);
      timeline.state_.taons = taons;
      timeline.state_.recordBuffer = buffer;
    }
  } putBack{*this, shown_, state_.taons, state_.recordBuffer};
  for (std::int64_t step : steps)
    if (!visit(Show(step))) return;
}

}  // namespace velmora
