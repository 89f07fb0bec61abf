#pragma once
// Shows a recorded step: takes the last checkpoint at or before it and does
// the steps from there with the engine the caller gives, each logged change
// applied after the step it was made after. Every engine gives the
// reference's bits, so the result is bit for bit the state the run had.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "recording/Recording.h"
#include "simulation/StepRules.h"

namespace velmora {

// A recorded step, recomputed: the state the run had when its counter
// showed `step` and the next step had not yet been done, the changes made
// after step `step` applied (the state a run on from here starts from).
struct SeenStep {
  std::int64_t step = 0;
  // StepCount is the step as the run counts it; Stopped and ShowTime are
  // left false (they are the window's).
  TaonState state;
  GapBytes gaps{};
  // The options the next step is done with; none before the recording's
  // first step.
  std::optional<StepOptions> options;
  // When the run's next step failed (and nothing went right after it), the
  // fault's message, as the run reported it; empty otherwise.
  std::string fault;
};

// The recording and the engine disagree: a change was not recorded, or an
// engine gives other bits. Never met with a recording the Recorder wrote.
class RecordingMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Step `step` of a started recording, clamped to FirstStep()..LastStep().
SeenStep Seek(const Recording& recording, std::int64_t step, StepEngine& engine);

}  // namespace velmora
