#pragma once
// Writing a file's new bytes into the file itself, for the cases where a
// replacing rename would take something away (see SafeReplace.h).

#include <sys/types.h>

#include <span>
#include <string>

namespace velmora {

// Replaces the contents of the regular file open for reading and writing as
// fd (named path in errors) with bytes, leaving the descriptor open.
//
// The old bytes are read first and kept in memory. The new length is
// reserved on disk without changing the file's size, so that a full disk is
// found before anything is overwritten; then the new bytes are written over
// the old ones without truncating, flushed, and only then is the file cut to
// the new length and flushed again. If any step after the reservation fails,
// the old bytes and the old length are put back before the failure is raised.
//
// Unlike the rename, this cannot survive a crash or a power loss in the middle:
// the file may then hold a mix of old and new bytes. That is why it is only
// the fallback; the rename stays the normal way.
void WriteInPlaceKeepingOldBytes(int fd, std::span<const char> bytes, const std::string& path);

}  // namespace velmora
