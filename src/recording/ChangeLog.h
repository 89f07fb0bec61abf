#pragma once
// What happened between the steps of a recorded run, in order: the options
// a step was done with when they differ from the previous step's, a change
// of the state (any edit: Dt, the editor's "&Yes", a document opened or
// saved by the editor; the document's gap bytes included) and a step that
// failed with a floating-point fault.
//
// A change is filed under the step after which it was made (the step the
// counter showed): made after step n, it acts on step n+1. Several changes
// after one step keep the order in which they were made.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "recording/StateDiff.h"
#include "simulation/StepRules.h"

namespace velmora {

// An attempt of the next step that ended with this fault message, leaving
// the state part-integrated. It is recomputed, not stored: the same step
// from the same state faults alike.
struct FaultMet {
  std::string message;
};

struct Change {
  std::int64_t afterStep = 0;
  std::variant<StepOptions, StateDiff, FaultMet> what;

  std::size_t Bytes() const;
};

class ChangeLog {
 public:
  void Clear();
  // afterStep must not decrease from one change to the next.
  void Add(Change change);

  // The changes made after step `step` and later, in order.
  std::span<const Change> From(std::int64_t step) const;
  void DropAfter(std::int64_t step);
  void DropBefore(std::int64_t step);

  std::size_t Count() const { return all_.size(); }
  std::size_t Bytes() const { return payload_ + all_.capacity() * sizeof(Change); }

 private:
  void Recount();

  std::vector<Change> all_;
  std::size_t payload_ = 0;  // the heap blocks the changes own
};

}  // namespace velmora
