/*
 * Holds the checkpoints and changes from first_ to last_, trimming them after each addition. The
 * earliest checkpoint sits at first_, so both stores are cut together.
 */
#include "recording/Recording.h"

#include <cassert>

namespace velmora {

Recording::Recording(std::size_t capBytes, std::int64_t firstSpacing)
    : cap_(capBytes), checkpoints_(firstSpacing) {}

void Recording::Start(std::int64_t step, const TaonState& state, const GapBytes& gaps) {
  checkpoints_.Reset(step);
  changes_.Clear();
  started_ = true;
  first_ = last_ = step;
  // Comes last because AddCheckpoint asserts on started_ and last_.
  AddCheckpoint(Checkpoint::Take(step, state, gaps, std::nullopt));
}

void Recording::AddCheckpoint(Checkpoint checkpoint) {
  assert(started_ && checkpoint.step <= last_);
  checkpoints_.Add(std::move(checkpoint));
  KeepWithinCap();
}

void Recording::AddChange(Change change) {
  assert(started_ && change.afterStep == last_);
  changes_.Add(std::move(change));
  KeepWithinCap();
}

void Recording::DropAfter(std::int64_t step) {
  if (step >= last_) return;
  assert(step >= first_);
  checkpoints_.DropAfter(step);
  changes_.DropAfter(step);
  last_ = step;
}

// Each pass removes a checkpoint or returns, so the loop ends; with one checkpoint left the cap
// may stay exceeded.
void Recording::KeepWithinCap() {
  while (Bytes() > cap_) {
    const std::size_t before = checkpoints_.Count();
    if (before > 2) checkpoints_.Thin();
    if (checkpoints_.Count() < before) continue;
    if (before < 2) return;  // one checkpoint and its log: nothing left to give up
    DropBeginning();
  }
}

void Recording::DropBeginning() {
  // Needs two checkpoints. Changes filed under the new first step stay, as they come after its
  // checkpoint.
  first_ = checkpoints_.All()[1].step;
  checkpoints_.DropBefore(first_);
  changes_.DropBefore(first_);
}

}  // namespace velmora
