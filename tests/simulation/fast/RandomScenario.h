#pragma once
// Random configurations for the differential tests: random presence, taons
// at safe distances, parameters in their working ranges, every switch, both
// editions, Blockade and Cool.

#include <cstdint>
#include <string>

#include "EngineComparison.h"

namespace velmora::fixtures {

Scenario RandomScenario(std::uint64_t seed);
std::string Describe(const Scenario& sc);

}  // namespace velmora::fixtures
