#include "RunClock.h"

#include <algorithm>

#include "QuietFlags.h"

namespace velmora {

void RunClock::Reset(Extended dt) { spans_ = {{1, dt}}; }

void RunClock::Stepped(std::int32_t step, Extended dt) {
  while (spans_.size() > 1 && spans_.back().first >= step) spans_.pop_back();
  if (spans_.back().first >= step) {
    spans_.back().dt = dt;  // the first span, begun again
    return;
  }
  if (!SameBits(spans_.back().dt, dt)) spans_.push_back({step, dt});
}

Extended RunClock::TimeAt(std::int32_t step) const {
  // An overflow is a value here, never a fault of the run's next step.
  QuietFlags quiet;
  Extended t = 0;
  for (std::size_t k = 0; k < spans_.size() && spans_[k].first <= step; ++k) {
    const std::int64_t last = k + 1 < spans_.size() ? std::min<std::int64_t>(spans_[k + 1].first - 1, step) : step;
    t += spans_[k].dt * static_cast<Extended>(last - spans_[k].first + 1);
  }
  return t;
}

}  // namespace velmora
