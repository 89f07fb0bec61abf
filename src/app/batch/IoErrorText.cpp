#include "IoErrorText.h"

#include <cstring>

namespace velmora {

namespace {

// Words for the codes that have no message of their own, where no errno
// tells more.
const char* WordsForCode(int code) {
  switch (code) {
    case IoCode::WriteFault: return "write fault";
    case IoCode::ReadFault: return "read fault";
    case IoCode::GeneralFailure: return "general failure";
    case IoCode::SharingViolation: return "sharing violation";
    case IoCode::NotOpenForOutput: return "file not open for output";
    default: return "unknown error";
  }
}

}  // namespace

std::string DescribeIoError(const IoError& e) {
  std::string text = e.Path().empty() ? std::string() : e.Path() + ": ";
  text += e.what();
  if (e.what() == "I/O error " + std::to_string(e.Code()))
    text += std::string(" (") + (e.SystemError() != 0 ? std::strerror(e.SystemError()) : WordsForCode(e.Code())) + ")";
  return text;
}

}  // namespace velmora
