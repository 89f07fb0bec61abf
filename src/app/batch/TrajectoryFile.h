#pragma once
// The trajectory file of a run: the CSV rows of the present taons at each
// sampled step, in a CsvFile.

#include <iosfwd>
#include <string>

#include "CsvFile.h"
#include "simulation/TaonState.h"

namespace velmora {

class TrajectoryFile {
 public:
  // Creates the file with the trajectory header, as CsvFile; "-" writes to
  // standardOutput.
  TrajectoryFile(const std::string& path, std::ostream& standardOutput);

  // Writes the rows of the present taons at `step`.
  void WriteStep(const TaonState& st, long long step);
  // Closes the file, reporting a failure.
  void Close() { file_.Close(); }

 private:
  CsvFile file_;
  std::string rows_;  // reused from step to step
};

}  // namespace velmora
