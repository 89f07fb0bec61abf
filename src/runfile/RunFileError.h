#pragma once
// A run file that cannot be read or written: an I/O error whose message
// says what is wrong with the file ("not an HDF5 file", ...), so that the
// runner and Python name the file and the reason as for any file error.

#include <string>

#include "documents/IoError.h"

namespace velmora {

class RunFileError : public IoError {
 public:
  RunFileError(const std::string& path, std::string reason);
  const char* what() const noexcept override { return reason_.c_str(); }

 private:
  std::string reason_;
};

}  // namespace velmora
