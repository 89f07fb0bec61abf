#pragma once
// A text file a run writes along the way (the trajectory CSV, the extended
// XYZ frames): each piece handed to the system as soon as it is given, so
// the file holds every completed step even when a later step faults or the
// run is cut short.

#include <iosfwd>
#include <string>

namespace velmora {

class StreamedFile {
 public:
  // Creates (or truncates) the file; IoError on
  // failure. An existing file must be a regular file: a FIFO, socket or
  // device is refused at once, without waiting for a reader. "-" writes to
  // standardOutput.
  StreamedFile(const std::string& path, std::ostream& standardOutput);
  ~StreamedFile();
  StreamedFile(const StreamedFile&) = delete;
  StreamedFile& operator=(const StreamedFile&) = delete;

  // Writes all of `bytes`; IoError on failure.
  void Write(const std::string& bytes);
  // Closes the file, reporting a failure.
  void Close();

 private:

  std::string path_;
  int fd_ = -1;
  std::ostream* stream_ = nullptr;  // standard output instead of fd_
};

}  // namespace velmora
