#pragma once
// The runner's text for a failed file step.

#include <string>

#include "documents/IoError.h"

namespace velmora {

// "FILE: MESSAGE", the message being the system's text for the code, then
// in brackets what the code alone does not tell, where it is known:
//   x/y.velm: Invalid filename (the folder x does not exist)
//   x/y.velm: Invalid filename (x is not a folder)
//   yyy...y.velm: Invalid filename (the name is too long)
//   examples: File access denied (a folder, not a file)
//   /dev/full: File access denied (a character device, not a regular file)
//   short.velm: Read beyond end of file (not a taon document: shorter than 3784 bytes)
//   standard output: I/O error 29 (Broken pipe)
// The runner reads no file but taon documents, so a file that ends early is
// one that is not a document.
std::string DescribeIoError(const IoError& e);

}  // namespace velmora
