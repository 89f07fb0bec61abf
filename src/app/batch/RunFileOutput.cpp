#include "RunFileOutput.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "documents/RecordPacking.h"
#include "recording/Recording.h"
#include "simulation/FloatingPointFault.h"

namespace velmora {

namespace {

RecordBuffer StartDocument(const TaonState& start, const RecordBuffer& buffer) {
  RecordBuffer document = buffer;
  PackRecord(start, document);
  return document;
}

// H5MD names an author: the user running the program.
RunFileInfo BatchInfo() {
  const passwd* user = ::getpwuid(::getuid());
  return {"velmora-batch", user != nullptr && user->pw_name != nullptr ? user->pw_name : "unknown"};
}

}  // namespace

RunFileOutput::RunFileOutput(const BatchOptions& o, const TaonState& start, const RecordBuffer& buffer)
    : options_(o.step),
      every_(o.every),
      spacing_(std::max<long long>(o.every, kFirstCheckpointSpacing)),
      gaps_(TakeGapBytes(buffer)),
      writer_(o.runFilePath, BatchInfo(), start, StartDocument(start, buffer), o.step) {}

void RunFileOutput::AfterStep(const TaonState& st, long long step) {
  if (step == 0) {
    writer_.AddCheckpoint(Checkpoint::Take(0, st, gaps_, std::nullopt));
    writer_.AddChange({0, options_});
  } else {
    time_ += st.Dt;  // a step leaves Dt as it found it
    if (step % spacing_ == 0) writer_.AddCheckpoint(Checkpoint::Take(step, st, gaps_, options_));
  }
  if (step % every_ == 0) writer_.AddFrame(st, step, time_);
  writer_.SetLastStep(step);
  // The start at once: a run cut short in its first second still opens.
  if (step == 0) writer_.Flush();
  else writer_.FlushIfDue();
}

void RunFileOutput::AfterFault(const TaonState&, long long step, const FloatingPointFault& fault) {
  writer_.NoteEndingFault(step, fault.what());
  writer_.Flush();
}

}  // namespace velmora
