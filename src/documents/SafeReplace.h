#pragma once
// Replacing a file without risking its old contents. Documents, comment files
// and the start file are all written through here.
//
// An existing target must still open for writing (a read-only document keeps
// failing with "File access denied") and must be a regular file (a FIFO,
// socket or device is refused the same way, without blocking). The normal way
// is a rename: the new bytes go to a temporary file in the folder of the
// target's real path (symbolic links are followed, so a link stays a link),
// which takes the target's owner, group, permissions and extended attributes
// (a new file gets the process defaults), is flushed to disk and then renamed
// over the target.
//
// A rename would take something away where the folder allows no new file, the
// target has other hard links (they would keep the old bytes), or the
// temporary file cannot be given the target's owner, group or attributes; then
// the bytes are written in place, keeping the old bytes until the new ones are
// on disk and putting them back on any failure.
//
// Either way a reported failure leaves the old file as it was, and success
// leaves exactly the given bytes. A successful write also removes temporary
// files of the same target left by an earlier crash (older than an hour).

#include <span>
#include <string>

#include "documents/FileStyles.h"

namespace velmora {

// Replaces the file at path with bytes. The create phase (finding the target,
// the write check, making the temporary file) fails as CreateFailure says:
// Strict raises its own code, ReportAtWrite raises "I/O error 105".
void ReplaceFileSafely(const std::string& path, std::span<const char> bytes,
                       CreateFailure createFailure = CreateFailure::Strict);

}  // namespace velmora
