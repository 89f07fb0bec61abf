#pragma once
// One step of the run: integrate every present, unfrozen taon from the
// committed positions into the Next arrays (semi-implicit Euler: velocity
// first, then position with the new velocity) and commit.

#include <memory>

#include "Edition.h"
#include "Extended.h"
#include "ForceSwitches.h"
#include "TaonState.h"

namespace velmora {

struct StepOptions {
  Edition edition = Edition::Velmora2010B;
  bool Blockade = true;  // freeze the edition's blocked taons
  bool Cool = false;     // velocity retention 0.99 (edition Velmora2010B only)
  ForceSwitches switches;

  bool operator==(const StepOptions&) const = default;
};

// The nearest Extended to 0.99.
inline constexpr Extended kCoolingRetention = 0.99L;

// 0.99 with Cool checked, exactly 1 otherwise (edition Velmora2010B).
inline Extended CoolingFactor(const StepOptions& o) { return o.Cool ? kCoolingRetention : 1.0L; }

// The taons a step moves, in the order of its passes.
struct StepPlan {
  // Pass 1 and 2: integrate X, Y, Z, then commit all axes.
  bool movesAllAxes[kMaxTaons + 1] = {};
  // Pass 3 and 4 (after the first commit): integrate X and Y, commit X and Y.
  bool movesXYOnly[kMaxTaons + 1] = {};
};
StepPlan PlanStep(const TaonState& st, const StepOptions& o);

// Does one step with the reference force law. A floating-point fault throws
// FloatingPointFault and leaves the state as the step left it: committed
// taons stay committed, Next values already integrated keep this step's
// values. StepCount is not touched; the caller counts.
void ReferenceStep(TaonState& st, const StepOptions& o);

// A way of doing steps; every engine gives the reference's bits.
class StepEngine {
 public:
  virtual ~StepEngine() = default;
  virtual void Step(TaonState& st, const StepOptions& o) = 0;
  virtual const char* Name() const = 0;
};

std::unique_ptr<StepEngine> MakeReferenceEngine();

}  // namespace velmora
