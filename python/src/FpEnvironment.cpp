/*
 * Brackets a scope with the core's floating-point settings, saving the caller's before
 * InitFloatingPoint runs.
 */
#include "FpEnvironment.h"

#include "simulation/FloatingPointFault.h"

namespace velmora::python {

CoreFpEnvironment::CoreFpEnvironment() {
  std::fegetenv(&saved_);
  InitFloatingPoint();
}

CoreFpEnvironment::~CoreFpEnvironment() { std::fesetenv(&saved_); }

}  // namespace velmora::python
