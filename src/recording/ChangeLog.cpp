/*
 * Keeps the changes in one vector ordered by afterStep, so lookups and cuts find their place by
 * binary search. payload_ is the sum of the heap bytes the changes own: Add extends it, and the
 * two drops rebuild it through Recount.
 */
#include "recording/ChangeLog.h"

#include <algorithm>
#include <cassert>

namespace velmora {
namespace {

constexpr std::size_t kHeapBlockOverhead = 16;

std::size_t BlockBytes(std::size_t capacity) { return capacity == 0 ? 0 : capacity + kHeapBlockOverhead; }

struct OwnedBytes {
  std::size_t operator()(const StepOptions&) const { return 0; }
  std::size_t operator()(const StateDiff& d) const { return BlockBytes(d.Encoded().capacity()); }
  std::size_t operator()(const FaultMet& f) const {
    // Short messages live inside the string itself.
    return f.message.capacity() > 15 ? BlockBytes(f.message.capacity() + 1) : 0;
  }
};

auto FirstFrom(const std::vector<Change>& all, std::int64_t step) {
  return std::lower_bound(all.begin(), all.end(), step,
                          [](const Change& c, std::int64_t s) { return c.afterStep < s; });
}

}  // namespace

std::size_t Change::Bytes() const { return std::visit(OwnedBytes{}, what); }

// clear() keeps the vector's capacity, which Bytes() goes on counting.
void ChangeLog::Clear() {
  all_.clear();
  payload_ = 0;
}

void ChangeLog::Add(Change change) {
  assert(all_.empty() || change.afterStep >= all_.back().afterStep);
  // Measured before the move, which may leave the change without its payload.
  payload_ += change.Bytes();
  all_.push_back(std::move(change));
}

// With changes after steps 0, 3, 3, 7, From(3) starts at the first 3 and From(8) is empty. The
// span points into all_, so adding or dropping can invalidate it.
std::span<const Change> ChangeLog::From(std::int64_t step) const {
  const auto first = FirstFrom(all_, step);
  return {all_.data() + (first - all_.begin()), static_cast<std::size_t>(all_.end() - first)};
}

void ChangeLog::DropAfter(std::int64_t step) {
  all_.erase(FirstFrom(all_, step + 1), all_.end());
  Recount();
}

void ChangeLog::DropBefore(std::int64_t step) {
  all_.erase(all_.begin(), FirstFrom(all_, step));
  Recount();
}

void ChangeLog::Recount() {
  all_.shrink_to_fit();  // the memory given up is counted no more
  payload_ = 0;
  for (const Change& c : all_) payload_ += c.Bytes();
}

}  // namespace velmora
