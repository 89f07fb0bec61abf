#pragma once
// The small file layer under documents, comment files and the start file:
// POSIX calls whose failures become IoErrors with the system's codes.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/ErrnoCodes.h"
#include "documents/FileStyles.h"

namespace velmora {

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOf(const std::string& path);

// The IoError for a failed step on path; tells a missing file (2) from a
// missing folder (3) by looking at the folder.
[[noreturn]] void RaiseIoError(FileStep step, int err, const std::string& path);

// Writes all of bytes at offset of the open descriptor fd of path, raising
// IoError on failure (a write that takes no byte is a full disk).
void WriteAllAt(int fd, std::span<const char> bytes, off_t offset, const std::string& path);

// A file opened for reading only. Every operation opens and closes its own
// file; the destructor closes quietly a file left open by an error.
class InputFile {
 public:
  // Opens an existing file for reading. A folder does not open as a file
  // ("File access denied"). Tested: nullopt on failure; Strict: IoError.
  static std::optional<InputFile> Open(const std::string& path, OpenStyle style);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  ~InputFile();

  // Reads up to size bytes; fewer only at the end of the file.
  std::size_t ReadUpTo(std::uint8_t* out, std::size_t size);
  // Reads exactly size bytes; the end of the file before that is code 100.
  // The bytes read before the end stay in out.
  void ReadExactly(std::uint8_t* out, std::size_t size);
  // Reads the rest of the file.
  std::string ReadAll();
  // Reads up to and including the first LF, or to the end of the file.
  std::string ReadThroughFirstLineFeed();
  // Closes the file (strict).
  void Close();

 private:
  InputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace velmora
