#pragma once
// The runner's text for a failed file step.

#include <string>

#include "documents/IoError.h"

namespace velmora {

// "FILE: MESSAGE", and for a bare "I/O error N" the system's words for it:
// "cube.velm: I/O error 29 (No space left on device)".
std::string DescribeIoError(const IoError& e);

}  // namespace velmora
