#pragma once
// The states a recording keeps at regular steps, from which any recorded
// step is recomputed. A checkpoint is the committed part of the state image
// and, only where they differ from it, the working arrays (after a fault the
// Next values a later run continues from; frozen or absent taons' Display
// entries): about 3.8 KB for a state between steps, 9.2 KB at most.
//
// Checkpoints are due every Spacing() steps from the origin. Thinning keeps
// every second one (the first always) and doubles the spacing; a recording
// thins when it reaches its memory cap.

#include <cstdint>
#include <optional>
#include <vector>

#include "recording/GapBytes.h"
#include "simulation/StepRules.h"
#include "simulation/TaonState.h"

namespace velmora {

struct Checkpoint {
  std::int64_t step = 0;
  // The options the step `step` was done with (none at the recording's start).
  std::optional<StepOptions> options;
  std::vector<std::uint8_t> bytes;

  static Checkpoint Take(std::int64_t step, const TaonState& state, const GapBytes& gaps,
                         const std::optional<StepOptions>& options);
  // Sets every member the state image holds (see StateImage).
  void Restore(TaonState& state, GapBytes& gaps) const;
  // Memory it takes, its heap block's bookkeeping included.
  std::size_t Bytes() const;
};

class CheckpointStore {
 public:
  explicit CheckpointStore(std::int64_t spacing) : firstSpacing_(spacing), spacing_(spacing) {}

  // Forgets every checkpoint; due steps count from `origin` again, at the
  // first spacing.
  void Reset(std::int64_t origin);
  // Steps must increase from one checkpoint to the next.
  void Add(Checkpoint checkpoint);

  // The last checkpoint at or before `step`; nullptr when there is none.
  const Checkpoint* AtOrBefore(std::int64_t step) const;
  // The first step after `step` due a checkpoint.
  std::int64_t DueAfter(std::int64_t step) const;

  // Keeps every second due step's checkpoint, and the first; doubles the spacing.
  void Thin();
  void DropAfter(std::int64_t step);
  // Drops the checkpoints before `step`.
  void DropBefore(std::int64_t step);

  std::int64_t Spacing() const { return spacing_; }
  std::size_t Count() const { return all_.size(); }
  const std::vector<Checkpoint>& All() const { return all_; }
  std::size_t Bytes() const { return payload_ + all_.capacity() * sizeof(Checkpoint); }

 private:
  void Recount();

  std::int64_t firstSpacing_;
  std::int64_t spacing_;
  std::int64_t origin_ = 0;
  std::vector<Checkpoint> all_;
  std::size_t payload_ = 0;  // the checkpoints' own bytes
};

}  // namespace velmora
