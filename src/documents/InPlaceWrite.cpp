#include "documents/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "documents/FileLayer.h"
#include "documents/IoError.h"
#include "documents/SystemCalls.h"

namespace velmora {
namespace {

std::string ReadOldBytes(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) RaiseIoError(FileStep::Read, errno, path);
  std::string old(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < old.size()) {
    const ssize_t n = ::pread(fd, old.data() + done, old.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Read, errno, path);
    if (n == 0) break;  // shrunk under us: what is there is what we keep
    done += static_cast<std::size_t>(n);
  }
  old.resize(done);
  return old;
}

// Makes sure the disk holds room for size bytes without changing the file's
// length. A file system that cannot reserve (EOPNOTSUPP) is no failure: the
// write below may then fail part way, and the old bytes go back.
void ReserveRoom(int fd, std::size_t size, const std::string& path) {
  if (size == 0) return;
  int result;
  do result = Sys().fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  while (result != 0 && errno == EINTR);
  if (result != 0 && errno != EOPNOTSUPP && errno != ENOSYS) RaiseIoError(FileStep::Write, errno, path);
}

void FlushStrictly(int fd, const std::string& path) {
  if (Sys().fsync(fd) != 0) RaiseIoError(FileStep::Flush, errno, path);
}

void CutTo(int fd, std::size_t size, const std::string& path) {
  if (Sys().ftruncate(fd, static_cast<off_t>(size)) != 0) RaiseIoError(FileStep::Write, errno, path);
}

// Puts the old bytes and length back. Runs while another failure is being
// reported, so it reports nothing itself; it is the best that can be done.
void RestoreOldBytes(int fd, const std::string& old, const std::string& path) noexcept {
  try {
    WriteAllAt(fd, {old.data(), old.size()}, 0, path);
    CutTo(fd, old.size(), path);
    FlushStrictly(fd, path);
  } catch (const IoError&) {
    // The original failure is the one the user hears about.
  }
}

}  // namespace

void WriteInPlaceKeepingOldBytes(int fd, std::span<const char> bytes, const std::string& path) {
  const std::string old = ReadOldBytes(fd, path);
  ReserveRoom(fd, bytes.size(), path);
  try {
    WriteAllAt(fd, bytes, 0, path);
    FlushStrictly(fd, path);
    CutTo(fd, bytes.size(), path);
    FlushStrictly(fd, path);
  } catch (const IoError&) {
    RestoreOldBytes(fd, old, path);
    throw;
  }
}

}  // namespace velmora
