#pragma once
// --run-file: the run written as a run file while it goes. Frames at step
// 0 and every --every steps; a checkpoint at the start and every
// max(--every, 64) steps, so a step is recomputed from at most that many;
// the run's options as the one change, after step 0. A fault that ends the
// run is noted beside the recording, not in it: every recorded step is then
// what a straight run of that many steps reaches.

#include "BatchOptions.h"
#include "RunOutput.h"
#include "documents/RecordBuffer.h"
#include "recording/GapBytes.h"
#include "runfile/RunFileWriter.h"

namespace velmora {

class RunFileOutput : public RunOutput {
 public:
  // Creates the file; `start` and `buffer` are the state and record buffer
  // the run starts from.
  RunFileOutput(const BatchOptions& o, const TaonState& start, const RecordBuffer& buffer);

  void AfterStep(const TaonState& st, long long step) override;
  void AfterFault(const TaonState& st, long long step, const FloatingPointFault& fault) override;
  void Finish() override { writer_.Close(); }

 private:
  StepOptions options_;
  long long every_;
  long long spacing_;
  GapBytes gaps_;
  Extended time_ = 0;  // the sum of the Dt of the steps done
  RunFileWriter writer_;
};

}  // namespace velmora
