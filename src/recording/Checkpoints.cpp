/*
 * Packs a state as the committed part of its image followed by a diff of the working part, and
 * keeps such checkpoints in order of step. Restore follows Take's construction: copy the committed
 * part, derive the working part from it, then patch in the diff. The store computes due steps from
 * origin_ and spacing_ alone.
 */
#include "recording/Checkpoints.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>

#include "recording/StateDiff.h"
#include "recording/StateImage.h"

namespace velmora {
namespace {

// What the allocator keeps beside each block (glibc: a size word, rounding).
constexpr std::size_t kHeapBlockOverhead = 16;

}  // namespace

Checkpoint Checkpoint::Take(std::int64_t step, const TaonState& state, const GapBytes& gaps,
                            const std::optional<StepOptions>& options) {
  const StateImage image = ImageOf(state, gaps);
  StateImage synced = image;
  SyncWorkingPart(synced);
  // The diff is taken against the synced image, so Restore must sync before it applies the runs.
  const StateDiff working = StateDiff::Between(synced, image);
  Checkpoint c{step, options, {}};
  // Reserving the total up front avoids regrowth, whose spare capacity Bytes() would count.
  c.bytes.reserve(kCommittedImageBytes + working.Encoded().size());
  c.bytes.assign(image.begin(), image.begin() + kCommittedImageBytes);
  c.bytes.insert(c.bytes.end(), working.Encoded().begin(), working.Encoded().end());
  return c;
}

void Checkpoint::Restore(TaonState& state, GapBytes& gaps) const {
  StateImage image;
  std::memcpy(image.data(), bytes.data(), kCommittedImageBytes);
  SyncWorkingPart(image);
  StateDiff::ApplyRuns(std::span(bytes).subspan(kCommittedImageBytes), image);
  RestoreImage(image, state, gaps);
}

std::size_t Checkpoint::Bytes() const { return bytes.capacity() + kHeapBlockOverhead; }

void CheckpointStore::Reset(std::int64_t origin) {
  all_.clear();
  payload_ = 0;
  origin_ = origin;
  spacing_ = firstSpacing_;
}

void CheckpointStore::Add(Checkpoint checkpoint) {
  assert(all_.empty() || checkpoint.step > all_.back().step);
  payload_ += checkpoint.Bytes();
  all_.push_back(std::move(checkpoint));
}

// With checkpoints at 0, 64 and 128, step 64 finds 128 as the first later one and returns 64. The
// pointer leads into all_, so adding or dropping can invalidate it.
const Checkpoint* CheckpointStore::AtOrBefore(std::int64_t step) const {
  auto after = std::upper_bound(all_.begin(), all_.end(), step,
                                [](std::int64_t s, const Checkpoint& c) { return s < c.step; });
  return after == all_.begin() ? nullptr : &*(after - 1);
}

// Strictly after `step`: with origin 10 and spacing 64, steps 10 and 73 both give 74, and 74 gives
// 138.
std::int64_t CheckpointStore::DueAfter(std::int64_t step) const {
  if (step < origin_) return origin_;
  return origin_ + ((step - origin_) / spacing_ + 1) * spacing_;
}

void CheckpointStore::Thin() {
  spacing_ *= 2;
  // Copied as a number because erase_if moves the elements. The first checkpoint stays even when
  // it is off the doubled grid, so the earliest step keeps a state to start from.
  const std::int64_t first = all_.empty() ? origin_ : all_.front().step;
  std::erase_if(all_, [&](const Checkpoint& c) { return c.step != first && (c.step - origin_) % spacing_ != 0; });
  Recount();
}

void CheckpointStore::DropAfter(std::int64_t step) {
  std::erase_if(all_, [&](const Checkpoint& c) { return c.step > step; });
  Recount();
}

void CheckpointStore::DropBefore(std::int64_t step) {
  std::erase_if(all_, [&](const Checkpoint& c) { return c.step < step; });
  Recount();
}

void CheckpointStore::Recount() {
  all_.shrink_to_fit();  // the memory given up is counted no more
  payload_ = 0;
  for (const Checkpoint& c : all_) payload_ += c.Bytes();
}

}  // namespace velmora
