/*
 * Chooses an I/O code by the errno first, and looks at the step only where one errno has several
 * meanings. OtherFailure answers by step alone, for errnos without a case of their own and for
 * EINVAL during a transfer.
 */
#include "documents/ErrnoCodes.h"

#include <cerrno>

#include "documents/IoError.h"

namespace velmora {
namespace {

int OtherFailure(FileStep step) {
  switch (step) {
    case FileStep::Read: return IoCode::ReadFault;
    case FileStep::Write:
    case FileStep::Flush:
    case FileStep::Close: return IoCode::WriteFault;
    // Reached by OpenExisting, Create and Rename.
    default: return IoCode::GeneralFailure;
  }
}

}  // namespace

int IoCodeFor(FileStep step, int err, bool folderExists) {
  switch (err) {
    case ENOENT:
      // The one place where folderExists counts; at Create or Rename, ENOENT gives InvalidFilename
      // whatever its value.
      if (step == FileStep::OpenExisting && folderExists) return IoCode::FileNotFound;
      return IoCode::InvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
      // EINVAL at a data step is a device refusing the transfer, not a name.
      if (step == FileStep::Read || step == FileStep::Write || step == FileStep::Flush)
        return OtherFailure(step);
      return IoCode::InvalidFilename;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
    case ENXIO:
    case ENODEV: return IoCode::AccessDenied;
    case EMFILE:
    case ENFILE: return IoCode::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return IoCode::DiskFull;
    case EBUSY: return IoCode::SharingViolation;
    default: return OtherFailure(step);
  }
}

}  // namespace velmora
