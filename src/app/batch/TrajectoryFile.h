#pragma once
// The trajectory file of a run: the CSV header, then the rows of each
// sampled step, handed to the system as soon as the step is done, so the
// file holds every completed step even when a later step faults or the run
// is cut short.

#include <iosfwd>
#include <string>

#include "simulation/TaonState.h"

namespace velmora {

class TrajectoryFile {
 public:
  // Creates (or truncates) the file and writes the header; IoError on
  // failure. An existing file must be a regular file: a FIFO, socket or
  // device is refused at once, without waiting for a reader. "-" writes to
  // standardOutput.
  TrajectoryFile(const std::string& path, std::ostream& standardOutput);
  ~TrajectoryFile();
  TrajectoryFile(const TrajectoryFile&) = delete;
  TrajectoryFile& operator=(const TrajectoryFile&) = delete;

  // Writes the rows of the present taons at `step`.
  void WriteStep(const TaonState& st, long long step);
  // Closes the file, reporting a failure.
  void Close();

 private:
  void WriteAll(const std::string& bytes);

  std::string path_;
  int fd_ = -1;
  std::ostream* stream_ = nullptr;  // standard output instead of fd_
  std::string rows_;  // reused from step to step
};

}  // namespace velmora
