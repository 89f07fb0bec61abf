#pragma once
// The fast step engine: the reference's bits, computed once per pair and on
// several cores.
//
// A step runs unchecked on a copy of the state. If any fault flag is raised,
// the copy is dropped and the step is done again from its starting state by
// ReferenceStep, which reports the first fault with its message and leaves
// the partial state of the reference. A state holding an infinity or a NaN
// where the step reads it goes to ReferenceStep directly.

#include <memory>

#include "simulation/StepRules.h"

namespace velmora {

// threads: workers including the caller; 0 or less means every core.
std::unique_ptr<StepEngine> MakeFastEngine(int threads);

}  // namespace velmora
