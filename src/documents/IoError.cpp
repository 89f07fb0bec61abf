/*
 * Turns an I/O result code into its display text and builds the exception around that text, so
 * what() depends on the code alone, never on the path or errno.
 */
#include "documents/IoError.h"

#include <utility>

namespace velmora {

std::string IoMessage(int code) {
  switch (code) {
    case IoCode::FileNotFound: return "File not found";
    case IoCode::InvalidFilename: return "Invalid filename";
    case IoCode::TooManyOpenFiles: return "Too many open files";
    case IoCode::AccessDenied: return "File access denied";
    case IoCode::ReadBeyondEnd: return "Read beyond end of file";
    case IoCode::DiskFull: return "Disk full";
    case IoCode::InvalidNumericInput: return "Invalid numeric input";
    // Named codes without a case land here too: WriteFault gives "I/O error 29".
    default: return "I/O error " + std::to_string(code);
  }
}

IoError::IoError(int code, std::string path, int systemError)
    : std::runtime_error(IoMessage(code)), code_(code), path_(std::move(path)), systemError_(systemError) {}

}  // namespace velmora
