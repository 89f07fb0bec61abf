#pragma once
// The recording of a run: checkpoints and the log of changes between a
// first and a last step, kept within a memory cap. The Recorder writes it
// while the run goes; Seek (Replayer.h) recomputes any of its steps.
//
// Memory: when the checkpoints and the log together pass the cap, every
// second checkpoint goes and the spacing doubles. Only when two
// checkpoints are left and the log alone still passes the cap does the
// recording's beginning go (the second checkpoint becomes the first). The
// changes since the last checkpoint are never given up.

#include <cstdint>

#include "recording/ChangeLog.h"
#include "recording/Checkpoints.h"

namespace velmora {

// 64 MB.
inline constexpr std::size_t kRecordingCapBytes = 64'000'000;
// A checkpoint every 64 steps: recomputing a step takes at most 63 steps,
// and 64 MB hold the checkpoints of more than a million steps before the
// spacing first doubles.
inline constexpr std::int64_t kFirstCheckpointSpacing = 64;

class Recording {
 public:
  explicit Recording(std::size_t capBytes = kRecordingCapBytes,
                     std::int64_t firstSpacing = kFirstCheckpointSpacing);

  // Starts a new recording: `step` is the step the state is after (its first
  // checkpoint); the options come with the first step.
  void Start(std::int64_t step, const TaonState& state, const GapBytes& gaps);
  bool Started() const { return started_; }
  std::int64_t FirstStep() const { return first_; }
  std::int64_t LastStep() const { return last_; }

  // Step `step` (the one after LastStep()) was done.
  void AddStep(std::int64_t step) { last_ = step; }
  void AddCheckpoint(Checkpoint checkpoint);
  void AddChange(Change change);
  // The first step after `step` due a checkpoint.
  std::int64_t CheckpointDueAfter(std::int64_t step) const { return checkpoints_.DueAfter(step); }

  // Forgets every step after `step`, with the changes made after them;
  // the changes made after `step` itself stay (they belong to what step
  // `step` shows and the next step starts from).
  void DropAfter(std::int64_t step);

  const CheckpointStore& Checkpoints() const { return checkpoints_; }
  const ChangeLog& Changes() const { return changes_; }
  std::size_t Bytes() const { return checkpoints_.Bytes() + changes_.Bytes(); }
  std::size_t CapBytes() const { return cap_; }

 private:
  void KeepWithinCap();
  void DropBeginning();

  std::size_t cap_;
  CheckpointStore checkpoints_;
  ChangeLog changes_;
  bool started_ = false;
  std::int64_t first_ = 0, last_ = 0;
};

}  // namespace velmora
