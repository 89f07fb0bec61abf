#pragma once
// One output a run writes along the way (a trajectory, frames, ...). The
// run tells every output of every step; each output keeps to its own
// sampling. A fault ends the run without Finish: the output is then
// destroyed, and leaves on disk what it wrote of the completed steps.

#include "simulation/TaonState.h"

namespace velmora {

class FloatingPointFault;

class RunOutput {
 public:
  virtual ~RunOutput() = default;

  // Step `step` is complete and st is what it left; step 0 is the start
  // state, before the first step.
  virtual void AfterStep(const TaonState& st, long long step) = 0;
  // Step `step` faulted; st holds what the fault left.
  virtual void AfterFault(const TaonState& st, long long step, const FloatingPointFault& fault) {
    (void)st, (void)step, (void)fault;
  }
  // The run completed: the output is closed, a failure reported (IoError).
  virtual void Finish() {}
};

// The outputs that are written at step 0 and every `every` steps.
class SampledOutput : public RunOutput {
 public:
  explicit SampledOutput(long long every) : every_(every) {}
  void AfterStep(const TaonState& st, long long step) final {
    if (step % every_ == 0) WriteSample(st, step);
  }

 protected:
  virtual void WriteSample(const TaonState& st, long long step) = 0;
  long long Every() const { return every_; }

 private:
  long long every_;
};

}  // namespace velmora
