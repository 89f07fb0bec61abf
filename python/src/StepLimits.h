#pragma once
// What stepping from Python is held to, for one simulation and for an
// ensemble alike.

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora::python {

// The step counter is a 32-bit number, as in the window.
inline constexpr long long kMaxStepCount = std::numeric_limits<std::int32_t>::max();
// More workers than this only wait on each other (as velmora-batch).
inline constexpr int kMaxThreads = 64;
// How often a long run looks for Ctrl+C (taking the GIL briefly).
inline constexpr auto kSignalCheckPeriod = std::chrono::milliseconds(100);

// A floating-point fault met by a step, told to Python after the GIL is
// taken back.
struct StepFault {
  std::string message;
  long long step = 0;
};

}  // namespace velmora::python
