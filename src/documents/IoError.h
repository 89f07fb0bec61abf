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

class IoError : public std::runtime_error {
 public:
  explicit IoError(int code);
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace velmora
