#include "documents/SafeReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "documents/ExtendedAttributes.h"
#include "documents/FileLayer.h"
#include "documents/InPlaceWrite.h"
#include "documents/IoError.h"
#include "documents/SystemCalls.h"
#include "documents/TemporaryFiles.h"

namespace velmora {
namespace {

constexpr int kMaxLinks = 40;     // as the kernel's own limit
constexpr int kMaxTempTries = 100;
constexpr std::time_t kStaleAfterSeconds = 3600;

// A descriptor closed on every way out unless closed strictly before.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Reset();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  ~Descriptor() { Reset(); }
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes the descriptor, raising the close failure of path.
  void CloseStrictly(const std::string& path) {
    const int fd = std::exchange(fd_, -1);
    if (Sys().close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path);
  }
  void Reset() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_ = -1;
};

bool IsPermissionError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

std::string ReadLinkOf(const std::string& path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) RaiseIoError(FileStep::OpenExisting, errno, path);
    if (static_cast<std::size_t>(n) < target.size()) return target.substr(0, static_cast<std::size_t>(n));
    target.resize(target.size() * 2);
  }
}

// The path a write really replaces: symbolic links at the end of the path are
// followed (also to a target that does not exist yet), so the link survives.
std::string RealTargetOf(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    const std::string link = ReadLinkOf(current);
    current = (!link.empty() && link.front() == '/') ? link : FolderOf(current) + "/" + link;
  }
  RaiseIoError(FileStep::OpenExisting, ELOOP, path);
}

// What the create phase found and made ready.
struct PreparedWrite {
  std::string target;       // real path of the file replaced
  Descriptor targetFd;      // the target opened for writing, when it exists
  bool targetReadable = false;
  struct stat targetInfo {};
  std::string temp;         // temporary file; empty when writing in place
  Descriptor tempFd;
};

int OpenWithoutBlocking(const std::string& path, int access) {
  int fd;
  do fd = ::open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// The write check: an existing target must open for writing, without blocking
// on a FIFO, and be a regular file. It is opened for reading too where allowed,
// for an in-place write that keeps the old bytes. Returns false for a target
// that does not exist yet.
bool OpenExistingTarget(PreparedWrite& write) {
  int fd = OpenWithoutBlocking(write.target, O_RDWR);
  write.targetReadable = fd >= 0;
  if (fd < 0 && errno == EACCES) fd = OpenWithoutBlocking(write.target, O_WRONLY);
  if (fd < 0) {
    if (errno == ENOENT) return false;  // a missing folder is reported by the create
    RaiseIoError(FileStep::OpenExisting, errno, write.target);
  }
  write.targetFd = Descriptor(fd);
  if (::fstat(fd, &write.targetInfo) != 0) RaiseIoError(FileStep::OpenExisting, errno, write.target);
  if (!S_ISREG(write.targetInfo.st_mode)) RaiseIoError(FileStep::OpenExisting, ENXIO, write.target);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return true;
}

// Makes the temporary file beside the target; returns the errno of a failed
// create, 0 on success.
int CreateTempFile(PreparedWrite& write) {
  for (int attempt = 0; attempt < kMaxTempTries; ++attempt) {
    const std::string name = TemporaryNameFor(write.target);
    const int fd = Sys().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      write.temp = name;
      write.tempFd = Descriptor(fd);
      return 0;
    }
    if (errno != EEXIST && errno != EINTR) return errno;
  }
  return EEXIST;
}

void DiscardTemp(PreparedWrite& write) {
  write.tempFd.Reset();
  if (!write.temp.empty()) ::unlink(write.temp.c_str());
  write.temp.clear();
}

// Gives the temporary file the target's owner, group, extended attributes and
// permissions. False when the owner, group or an attribute cannot be given (a
// file of another user, a security label): the rename would change them.
bool TakeOverTarget(PreparedWrite& write) {
  const struct stat& info = write.targetInfo;
  const int fd = write.tempFd.Get();
  if (Sys().fchown(fd, info.st_uid, info.st_gid) != 0) return false;
  if (!CopyExtendedAttributes(write.targetFd.Get(), fd)) return false;
  if (::fchmod(fd, info.st_mode & 07777) != 0) {
    const int err = errno;
    DiscardTemp(write);
    RaiseIoError(FileStep::Create, err, write.target);
  }
  return true;
}

PreparedWrite PrepareWrite(const std::string& path) {
  if (path.empty()) throw IoError(IoCode::InvalidFilename, path);
  PreparedWrite write;
  write.target = RealTargetOf(path);
  const bool exists = OpenExistingTarget(write);
  // Other names of the file would keep the old bytes after a rename.
  if (exists && write.targetInfo.st_nlink > 1) return write;
  const int err = CreateTempFile(write);
  if (err == 0) {
    if (exists && !TakeOverTarget(write)) DiscardTemp(write);
    return write;
  }
  if (exists && IsPermissionError(err)) return write;  // the folder takes no new file
  RaiseIoError(FileStep::Create, err, write.target);
}

void WriteInPlace(PreparedWrite& write, std::span<const char> bytes) {
  // Without the old bytes a failure could not be undone.
  if (!write.targetReadable) RaiseIoError(FileStep::OpenExisting, EACCES, write.target);
  WriteInPlaceKeepingOldBytes(write.targetFd.Get(), bytes, write.target);
  // The new bytes are on disk (flushed above); a failing close can no longer
  // lose them, and a failure reported now would wrongly say the old file stays.
  (void)Sys().close(write.targetFd.Get());
  write.targetFd = Descriptor();
}

// Syncs the folder so that the rename itself survives a crash; a folder that
// cannot be synced is no reason to fail a write that has happened.
void SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

void WriteThroughTemp(PreparedWrite& write, std::span<const char> bytes) {
  try {
    WriteAllAt(write.tempFd.Get(), bytes, 0, write.temp);
    if (Sys().fsync(write.tempFd.Get()) != 0) RaiseIoError(FileStep::Flush, errno, write.temp);
    write.tempFd.CloseStrictly(write.temp);
  } catch (...) {
    DiscardTemp(write);
    throw;
  }
  if (Sys().rename(write.temp.c_str(), write.target.c_str()) != 0) {
    const int err = errno;
    DiscardTemp(write);
    // A folder may let us add a file but not replace another's (sticky bit).
    if (write.targetFd.IsOpen() && IsPermissionError(err)) return WriteInPlace(write, bytes);
    RaiseIoError(FileStep::Rename, err, write.target);
  }
  SyncFolderOf(write.target);
  write.targetFd.Reset();  // only the write check; nothing was written through it
}

void Replace(const std::string& path, std::span<const char> bytes, CreateFailure createFailure) {
  PreparedWrite prepared;
  try {
    prepared = PrepareWrite(path);
  } catch (const IoError&) {
    if (createFailure == CreateFailure::ReportAtWrite) throw IoError(IoCode::NotOpenForOutput, path);
    throw;
  }
  if (prepared.temp.empty()) WriteInPlace(prepared, bytes);
  else WriteThroughTemp(prepared, bytes);
  RemoveStaleTemporaries(prepared.target, std::time(nullptr) - kStaleAfterSeconds);
}

}  // namespace

void ReplaceFileSafely(const std::string& path, std::span<const char> bytes, CreateFailure createFailure) {
  try {
    Replace(path, bytes, createFailure);
  } catch (const IoError& error) {
    throw error.WithPath(path);  // the name the user gave, not the temporary or the link's target
  }
}

}  // namespace velmora
