#pragma once
// The time t of a run: the sum of Dt over the steps done. Dt changes
// seldom (a command between steps), so the clock keeps the spans of steps
// done at one Dt, not a number per step, and gives the time at any step
// the timeline shows again.

#include <cstdint>
#include <vector>

#include "Extended.h"

namespace velmora {

class RunClock {
 public:
  // A new state: every step up to and beyond its counter is taken at `dt`
  // until a step says otherwise.
  void Reset(Extended dt);
  // Step `step` (1 the first) was done at `dt`. Steps after it that were
  // done before (a run from a past step) are forgotten.
  void Stepped(std::int32_t step, Extended dt);
  // The sum of Dt over steps 1 .. step; 0 for step 0 or less.
  Extended TimeAt(std::int32_t step) const;

 private:
  struct Span {
    std::int32_t first;  // the span runs from this step to the next span's first
    Extended dt;
  };
  std::vector<Span> spans_{{1, 0}};
};

}  // namespace velmora
