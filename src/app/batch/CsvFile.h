#pragma once
// A CSV file a run writes along the way: the header, then the rows of each
// sampled step, handed to the system as soon as the step is done, so the
// file holds every completed step even when a later step faults or the run
// is cut short.

#include <iosfwd>
#include <string>

namespace velmora {

class CsvFile {
 public:
  // Creates (or truncates) the file and writes the header; IoError on
  // failure. An existing file must be a regular file: a FIFO, socket or
  // device is refused at once, without waiting for a reader. "-" writes to
  // standardOutput.
  CsvFile(const std::string& path, const std::string& header, std::ostream& standardOutput);
  ~CsvFile();
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  // Plain sequential writes, each call handed over at once.
  void Write(const std::string& bytes);
  // Closes the file, reporting a failure.
  void Close();

 private:
  std::string path_;
  int fd_ = -1;
  std::ostream* stream_ = nullptr;  // standard output instead of fd_
};

}  // namespace velmora
