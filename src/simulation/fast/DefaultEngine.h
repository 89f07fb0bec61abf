#pragma once
// The step engine the programs use unless told otherwise.

#include <memory>

#include "simulation/StepRules.h"

namespace velmora {

std::unique_ptr<StepEngine> MakeDefaultEngine();

// The engine for the fast path with `threads` workers (0: every core).
std::unique_ptr<StepEngine> MakeEngine(int threads);

}  // namespace velmora
