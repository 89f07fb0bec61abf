#pragma once
// One run of the simulation: steps by an engine, each counted into the
// state's StepCount. Shared by the main window's run loop and velmora-batch,
// so both number and fail their steps alike.

#include <cstdint>

#include "simulation/StepRules.h"

namespace velmora {

class RunSession {
 public:
  // A run continuing after step `lastStep` (the window continues from its
  // StepCount; velmora-batch starts from 0).
  RunSession(StepEngine& engine, TaonState& taons, std::int32_t lastStep)
      : engine_(engine), taons_(taons), last_(lastStep) {}

  // Does the next step and stores its number in StepCount; returns it. The
  // counter is the session's own (a StepCount set by someone else during
  // the run is overwritten) and wraps round after the largest int32. A
  // floating-point fault propagates from the middle of the step; StepCount
  // then keeps the last completed step.
  std::int32_t Step(const StepOptions& options) {
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(last_) + 1u);
    engine_.Step(taons_, options);
    last_ = next;
    ++completed_;
    taons_.StepCount = next;
    return next;
  }

  // Steps completed in this session; the one that faulted is completed() + 1.
  long long completed() const { return completed_; }

 private:
  StepEngine& engine_;
  TaonState& taons_;
  std::int32_t last_;
  long long completed_ = 0;
};

}  // namespace velmora
