#pragma once
// Replacing a file without risking its old contents. Documents, comment files
// and the start file are all written through here.
//
// An existing target must still open for writing (a read-only document keeps
// failing with "File access denied"). The new bytes go to a temporary file in
// the folder of the target's real path (symbolic links are followed, so a link
// stays a link), which takes the target's permissions (a new file gets the
// default ones of the process umask), is flushed to disk and then renamed over
// the target. A failed write leaves the old file as it was. Where the folder
// allows no new file, or the target is no regular file (a device), the bytes
// are written in place. The resulting file holds exactly the given bytes.

#include <functional>
#include <span>
#include <string>

#include "documents/FileStyles.h"

namespace velmora {

// Writes all of bytes to the open descriptor fd of path, raising IoError on
// failure. The default is WriteAllBytes; tests pass their own to make a write
// fail part way.
using WriteStep = std::function<void(int fd, std::span<const char> bytes, const std::string& path)>;

void WriteAllBytes(int fd, std::span<const char> bytes, const std::string& path);

// Replaces the file at path with bytes. The create phase (finding the target,
// the write check, making the temporary file) fails as CreateFailure says:
// Strict raises its own code, ReportAtWrite raises "I/O error 105".
void ReplaceFileSafely(const std::string& path, std::span<const char> bytes,
                       CreateFailure createFailure = CreateFailure::Strict,
                       const WriteStep& write = WriteAllBytes);

}  // namespace velmora
