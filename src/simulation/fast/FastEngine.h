#pragma once
// The fast step engine: the reference's bits, computed once per pair and on
// several cores.
//
// A step runs unchecked in place, with a copy of its starting state kept.
// If any fault flag is raised, the starting state is put back and the step
// is done again by ReferenceStep, which reports the first fault with its
// message and leaves the partial state of the reference. A state holding an infinity or a NaN
// where the step reads it goes to ReferenceStep directly.

#include <cstdint>
#include <memory>

#include "simulation/StepRules.h"
#include "simulation/fast/PairForces.h"

namespace velmora {

// How the steps of a fast engine were done.
struct FastEngineCounts {
  std::uint64_t fast = 0;           // unchecked, no fault flag raised
  std::uint64_t replayed = 0;       // a fault flag was raised: redone by the reference
  std::uint64_t referenceOnly = 0;  // the step reads an infinity or a NaN
  std::uint64_t withWorkers = 0;    // of the fast steps, those the workers helped with
};

class FastStepEngine : public StepEngine {
 public:
  virtual FastEngineCounts Counts() const = 0;
  // The operations of the pair forces of every fast step so far.
  virtual ExecutedOperations Operations() const = 0;
};

// threads: workers including the caller. 0 or less: every core, with the
// engine timing steps with and without the workers now and then and using
// the faster way (the results are the same bits either way).
std::unique_ptr<FastStepEngine> MakeFastEngine(int threads);

}  // namespace velmora
