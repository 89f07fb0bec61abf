/*
 * Reads regular files and writes at offsets through POSIX descriptors, turning failures into
 * IoError. InputFile owns its descriptor from Open until Close or destruction. Its other read
 * methods rest on ReadUpTo, which returns less than asked only at the end of the file.
 */
#include "documents/FileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "documents/IoError.h"
#include "documents/SystemCalls.h"

namespace velmora {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// open(2) that treats anything but a regular file as a file that cannot be
// opened, as the system's file layer does with a folder. The open does not
// block: a FIFO without a writer, a socket or a device must fail at once, not
// hang the window before it shows. Sets errno and returns -1 on failure.
int OpenForReading(const std::string& path) {
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int err = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    // Set after the close, which could itself change errno.
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

// "cube.dat" gives ".", "/cube.dat" gives "/" and "/work/cube.dat" gives "/work". An empty path
// gives an empty folder, which IsFolder rejects.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return path.empty() ? std::string() : ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void RaiseIoError(FileStep step, int err, const std::string& path) {
  // Looks the folder up only for ENOENT, the one errno whose code depends on it.
  const bool folderExists = err != ENOENT || IsFolder(FolderOf(path));
  throw IoError(IoCodeFor(step, err, folderExists), path, err);
}

void WriteAllAt(int fd, std::span<const char> bytes, off_t offset, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may take fewer bytes than asked: if 4 of 10 bytes go out at offset 100, the next call
    // writes 6 at 104.
    const ssize_t n = Sys().pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Write, errno, path);
    // Without this a write that makes no progress would loop forever.
    if (n == 0) throw IoError(IoCode::DiskFull, path, ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

std::optional<InputFile> InputFile::Open(const std::string& path, OpenStyle style) {
  const int fd = OpenForReading(path);
  if (fd >= 0) return InputFile(fd, path);
  if (style == OpenStyle::Tested) return std::nullopt;
  RaiseIoError(FileStep::OpenExisting, errno, path);
}

// The source is left with -1, so its destructor does not close the descriptor that has moved.
InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

// Covers the paths where a read raises before Close; a failing close goes unreported here.
InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::ReadUpTo(std::uint8_t* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd_, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Read, errno, path_);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void InputFile::ReadExactly(std::uint8_t* out, std::size_t size) {
  if (ReadUpTo(out, size) < size) throw IoError(IoCode::ReadBeyondEnd, path_);
}

std::string InputFile::ReadAll() {
  std::string text;
  std::uint8_t chunk[4096];
  for (;;) {
    const std::size_t n = ReadUpTo(chunk, sizeof chunk);
    text.append(reinterpret_cast<const char*>(chunk), n);
    // A short chunk marks the end. A file of exactly 4096 bytes takes a second round, which
    // appends nothing.
    if (n < sizeof chunk) return text;
  }
}

std::string InputFile::ReadThroughFirstLineFeed() {
  std::string text;
  std::uint8_t chunk[256];
  for (;;) {
    const std::size_t n = ReadUpTo(chunk, sizeof chunk);
    const auto* begin = reinterpret_cast<const char*>(chunk);
    const std::string_view piece(begin, n);
    const auto lineFeed = piece.find('\n');
    // Keeps the line feed and drops the rest of the chunk. The file position is already past those
    // bytes, so a later read would not resume at the second line.
    if (lineFeed != std::string_view::npos) return text.append(piece.substr(0, lineFeed + 1));
    text.append(piece);
    if (n < sizeof chunk) return text;
  }
}

void InputFile::Close() {
  // fd_ is cleared first, so the destructor does not close again even when this raises. Call it
  // once: a second call closes -1, which fails and raises.
  const int fd = std::exchange(fd_, -1);
  // A close interrupted by a signal has still released the descriptor.
  if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path_);
}

}  // namespace velmora
