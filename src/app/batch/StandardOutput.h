#pragma once
// Standard output as one of the run's files: the listing, and the document,
// the trajectory or the picture given as "-".

#include <iosfwd>
#include <string_view>

namespace velmora {

// Standard output as a file of the messages.
inline constexpr const char* kStandardOutputName = "standard output";

// Flushes out, raising the I/O error of a failed write.
void FlushStandardOutput(std::ostream& out);

// Writes bytes to out and flushes them, raising the I/O error of a failure.
void WriteToStandardOutput(std::ostream& out, std::string_view bytes);

}  // namespace velmora
