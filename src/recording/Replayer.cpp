/*
 * Seek restores the checkpoint at or before the wanted step, then alternates logged changes with
 * engine steps until it gets there. The SeenStep carries state, gap bytes, options and fault
 * message through every helper. An engine fault is a mismatch in StepOnce but the expected result
 * in FailAgain.
 */
#include "recording/Replayer.h"

#include <algorithm>
#include <cassert>

#include "simulation/FloatingPointFault.h"

namespace velmora {
namespace {

void StepOnce(SeenStep& seen, StepEngine& engine) {
  if (!seen.options) throw RecordingMismatch("a recorded step has no options");
  try {
    engine.Step(seen.state, *seen.options);
  } catch (const FloatingPointFault& e) {
    throw RecordingMismatch(std::string("a recorded step faults: ") + e.what());
  }
}

// The failed attempt is done again: the same step from the same state
// leaves the same part-integrated state and message.
void FailAgain(SeenStep& seen, StepEngine& engine, const FaultMet& fault) {
  if (!seen.options) throw RecordingMismatch("a recorded step has no options");
  try {
    engine.Step(seen.state, *seen.options);
  } catch (const FloatingPointFault& e) {
    if (fault.message != e.what()) throw RecordingMismatch(std::string("a recorded fault differs: ") + e.what());
    seen.fault = fault.message;
    return;
  }
  throw RecordingMismatch("a recorded fault is not met again");
}

void ApplyChange(SeenStep& seen, StepEngine& engine, const Change& change) {
  if (const auto* options = std::get_if<StepOptions>(&change.what)) {
    seen.options = *options;
  } else if (const auto* diff = std::get_if<StateDiff>(&change.what)) {
    // A diff speaks of image bytes, so the state goes through its image and back; StepCount, which
    // the image lacks, is untouched.
    StateImage image = ImageOf(seen.state, seen.gaps);
    diff->ApplyTo(image);
    RestoreImage(image, seen.state, seen.gaps);
  } else {
    FailAgain(seen, engine, std::get<FaultMet>(change.what));
  }
}

}  // namespace

SeenStep Seek(const Recording& recording, std::int64_t step, StepEngine& engine) {
  assert(recording.Started());
  step = std::clamp(step, recording.FirstStep(), recording.LastStep());
  const Checkpoint* checkpoint = recording.Checkpoints().AtOrBefore(step);
  assert(checkpoint != nullptr);
  SeenStep seen;
  checkpoint->Restore(seen.state, seen.gaps);
  seen.options = checkpoint->options;
  const std::span<const Change> changes = recording.Changes().From(checkpoint->step);
  std::size_t k = 0;
  for (std::int64_t at = checkpoint->step;; ++at) {
    // Forgets a fault that a later step got past, so only one met after the last step survives.
    seen.fault.clear();
    // The index k carries on between steps, so changes must come in afterStep order. From
    // checkpoint 100 to step 102: changes after 100, step, changes after 101, step, changes after
    // 102, stop.
    for (; k < changes.size() && changes[k].afterStep == at; ++k) ApplyChange(seen, engine, changes[k]);
    if (at == step) break;
    StepOnce(seen, engine);
  }
  seen.step = step;
  seen.state.StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(step));
  return seen;
}

}  // namespace velmora
