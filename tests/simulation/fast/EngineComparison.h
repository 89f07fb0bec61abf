#pragma once
// Runs the same step on the reference and on fast engines and compares
// what each leaves: the fault message (empty for none) and every bit of the
// state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "simulation/FloatingPointFault.h"
#include "simulation/StepRules.h"
#include "simulation/TaonState.h"

namespace velmora::fixtures {

struct StepOutcome {
  std::string fault;  // empty when the step completed
  TaonState state;
};

inline StepOutcome StepWith(StepEngine& engine, TaonState st, const StepOptions& o) {
  try {
    engine.Step(st, o);
  } catch (const FloatingPointFault& e) {
    return {e.what(), st};
  }
  return {"", st};
}

// A state and the options of its steps.
struct Scenario {
  TaonState state;
  StepOptions options;
};

// Steps every engine `steps` times beside the reference (or until the
// reference faults) and reports the first difference. Returns the
// reference's outcome of the last step done.
inline StepOutcome ExpectSameAsReference(const Scenario& sc, const std::vector<StepEngine*>& engines, int steps,
                                         const std::string& label) {
  const std::unique_ptr<StepEngine> reference = MakeReferenceEngine();
  StepOutcome expected{"", sc.state};
  for (int n = 1; n <= steps; ++n) {
    const TaonState start = expected.state;
    expected = StepWith(*reference, start, sc.options);
    for (StepEngine* engine : engines) {
      const StepOutcome got = StepWith(*engine, start, sc.options);
      EXPECT_EQ(got.fault, expected.fault) << label << ", step " << n;
      EXPECT_TRUE(IdenticalBits(got.state, expected.state)) << label << ", step " << n;
      if (got.fault != expected.fault || !IdenticalBits(got.state, expected.state)) return expected;
    }
    if (!expected.fault.empty()) return expected;
  }
  return expected;
}

}  // namespace velmora::fixtures
