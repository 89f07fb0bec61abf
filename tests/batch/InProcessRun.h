#pragma once
// What the runner's tests share: velmora-batch run in this process, and the
// state of a document it wrote.

#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "simulation/TaonState.h"

namespace velmora::batchtest {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// The runner with these arguments, without a progress line.
inline Result RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunBatch(args, out, err, false);
  return {status, out.str(), err.str()};
}

// The taons of the document at `path`.
inline TaonState ReadState(const std::string& path) {
  TaonState st;
  st.TaonCount = 60;
  RecordBuffer buffer;
  ReadDocument(path, buffer, OpenStyle::Strict);
  UnpackRecord(buffer, st);
  return st;
}

}  // namespace velmora::batchtest
