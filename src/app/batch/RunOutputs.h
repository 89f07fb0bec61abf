#pragma once
// Every output a run writes along the way, made from the options in one
// place (MakeRunOutputs), in the order they are prepared: an output that
// refuses its file at the start leaves the ones after it untouched.

#include <exception>
#include <iosfwd>
#include <memory>
#include <vector>

#include "BatchOptions.h"
#include "RunOutput.h"
#include "documents/RecordBuffer.h"

namespace velmora {

class PictureOutputs;
class FloatingPointFault;

class RunOutputs {
 public:
  void Add(std::unique_ptr<RunOutput> output) { outputs_.push_back(std::move(output)); }
  // Every output is given the completed step, also when one before it
  // fails (a frame that cannot be drawn): the rows and frames of the step
  // are kept, and the first failure is then reported.
  void AfterStep(const TaonState& st, long long step) {
    std::exception_ptr failure;
    for (auto& output : outputs_) {
      try {
        output->AfterStep(st, step);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }
  void AfterFault(const TaonState& st, long long step, const FloatingPointFault& fault) {
    for (auto& output : outputs_) output->AfterFault(st, step, fault);
  }
  void Finish() {
    for (auto& output : outputs_) output->Finish();
  }

 private:
  std::vector<std::unique_ptr<RunOutput>> outputs_;
};

// The outputs the options ask for, for a run from `start` (with the record
// buffer it was read into). `pictures` draws the frames (null when no
// picture is wanted); "-" outputs write to standardOutput.
RunOutputs MakeRunOutputs(const BatchOptions& o, const TaonState& start, const RecordBuffer& buffer,
                          PictureOutputs* pictures, std::ostream& standardOutput);

}  // namespace velmora
