/*
 * Writes to standard output and turns a stream failure into an IoError.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <ostream>

#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"

namespace velmora {

void FlushStandardOutput(std::ostream& out) {
  // Cleared so an older errno is not reported; EIO stands in when the failure sets none.
  errno = 0;
  if (out.flush()) return;
  const int err = errno == 0 ? EIO : errno;
  throw IoError(IoCodeFor(FileStep::Write, err), kStandardOutputName, err);
}

void WriteToStandardOutput(std::ostream& out, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FlushStandardOutput(out);
}

}  // namespace velmora
