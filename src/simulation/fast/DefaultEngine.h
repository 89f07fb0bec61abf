#pragma once
// The step engine the programs use unless told otherwise.

#include <memory>

#include "simulation/StepRules.h"

namespace velmora {

std::unique_ptr<StepEngine> MakeDefaultEngine();

}  // namespace velmora
