#pragma once
// A failed file step ends the running command with the system's I/O code and
// the message the standard error box shows for it.

#include <stdexcept>
#include <string>

namespace velmora {

// The I/O result codes the system reports. Codes without a message of their
// own are shown as "I/O error %d".
namespace IoCode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int WriteFault = 29;
inline constexpr int ReadFault = 30;
inline constexpr int GeneralFailure = 31;
inline constexpr int SharingViolation = 32;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int NotOpenForOutput = 105;
inline constexpr int InvalidNumericInput = 106;
}  // namespace IoCode

// The message for a code: 2 "File not found", 3 "Invalid filename",
// 4 "Too many open files", 5 "File access denied", 100 "Read beyond end of
// file", 101 "Disk full", 106 "Invalid numeric input", any other
// "I/O error <code>".
std::string IoMessage(int code);

// what() is the message of the code alone, as the error box shows it. The
// file and the operating system's errno travel along for the headless runner,
// which names the file in its messages.
class IoError : public std::runtime_error {
 public:
  explicit IoError(int code, std::string path = {}, int systemError = 0);
  int Code() const { return code_; }
  // The file the failed step was about; empty when not known.
  const std::string& Path() const { return path_; }
  // The errno behind the code; 0 when the code has no errno (a short read).
  int SystemError() const { return systemError_; }
  // The same error about another name of the file (the one the user gave).
  IoError WithPath(std::string path) const { return IoError(code_, std::move(path), systemError_); }

 private:
  int code_;
  std::string path_;
  int systemError_;
};

}  // namespace velmora
