#include "documents/SafeReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "documents/FileLayer.h"
#include "documents/IoError.h"

namespace velmora {
namespace {

constexpr int kMaxLinks = 40;     // as the kernel's own limit
constexpr int kMaxTempTries = 100;
constexpr std::size_t kMaxTempStem = 200;  // keeps the temporary name below NAME_MAX

// A descriptor closed on every way out unless released.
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
    if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path);
  }
  void Reset() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_ = -1;
};

bool IsPermissionError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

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

std::string TempNameFor(const std::string& target) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const std::string stem = BaseNameOf(target).substr(0, kMaxTempStem);
  const auto folder = FolderOf(target);
  return (folder == "/" ? "" : folder) + "/." + stem + ".velmora-" +
         std::to_string(random() % 1000000000u);
}

// What the create phase found and made ready.
struct PreparedWrite {
  std::string target;       // real path of the file replaced
  Descriptor targetFd;      // the target opened for writing, when it exists
  struct stat targetInfo {};
  std::string temp;         // temporary file; empty when writing in place
  Descriptor tempFd;
};

// The write check: an existing target must open for writing. Returns false
// for a target that does not exist yet.
bool OpenExistingTarget(PreparedWrite& write) {
  int fd;
  do fd = ::open(write.target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return false;  // a missing folder is reported by the create
    RaiseIoError(FileStep::OpenExisting, errno, write.target);
  }
  write.targetFd = Descriptor(fd);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (::fstat(fd, &write.targetInfo) != 0) RaiseIoError(FileStep::OpenExisting, errno, write.target);
  return true;
}

// Makes the temporary file beside the target; returns the errno of a failed
// create, 0 on success.
int CreateTempFile(PreparedWrite& write) {
  for (int attempt = 0; attempt < kMaxTempTries; ++attempt) {
    const std::string name = TempNameFor(write.target);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// The temporary file takes the owner and permissions of the file it replaces.
void CopyTargetPermissions(PreparedWrite& write) {
  const struct stat& info = write.targetInfo;
  const int fd = write.tempFd.Get();
  // Only a privileged process can give the file away; otherwise it stays ours.
  if (::fchown(fd, info.st_uid, info.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
  if (::fchmod(fd, info.st_mode & 07777) != 0) {
    const int err = errno;
    DiscardTemp(write);
    RaiseIoError(FileStep::Create, err, write.target);
  }
}

PreparedWrite PrepareWrite(const std::string& path) {
  if (path.empty()) throw IoError(IoCode::InvalidFilename);
  PreparedWrite write;
  write.target = RealTargetOf(path);
  const bool exists = OpenExistingTarget(write);
  if (exists && !S_ISREG(write.targetInfo.st_mode)) return write;  // a device: in place
  const int err = CreateTempFile(write);
  if (err == 0) {
    if (exists) CopyTargetPermissions(write);
    return write;
  }
  if (exists && IsPermissionError(err)) return write;  // the folder takes no new file
  RaiseIoError(FileStep::Create, err, write.target);
}

void FlushAndClose(Descriptor& fd, const std::string& path) {
  if (::fsync(fd.Get()) != 0) RaiseIoError(FileStep::Flush, errno, path);
  fd.CloseStrictly(path);
}

void WriteInPlace(PreparedWrite& write, std::span<const char> bytes, const WriteStep& step) {
  const bool regular = S_ISREG(write.targetInfo.st_mode);
  if (regular && ::ftruncate(write.targetFd.Get(), 0) != 0)
    RaiseIoError(FileStep::Write, errno, write.target);
  step(write.targetFd.Get(), bytes, write.target);
  if (regular) FlushAndClose(write.targetFd, write.target);
  else write.targetFd.CloseStrictly(write.target);
}

// Syncs the folder so that the rename itself survives a crash; a folder that
// cannot be synced is no reason to fail a write that has happened.
void SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

void WriteThroughTemp(PreparedWrite& write, std::span<const char> bytes, const WriteStep& step) {
  try {
    step(write.tempFd.Get(), bytes, write.temp);
    FlushAndClose(write.tempFd, write.temp);
  } catch (...) {
    DiscardTemp(write);
    throw;
  }
  if (::rename(write.temp.c_str(), write.target.c_str()) != 0) {
    const int err = errno;
    DiscardTemp(write);
    // A folder may let us add a file but not replace another's (sticky bit).
    if (write.targetFd.IsOpen() && IsPermissionError(err)) return WriteInPlace(write, bytes, step);
    RaiseIoError(FileStep::Rename, err, write.target);
  }
  SyncFolderOf(write.target);
  write.targetFd.Reset();  // only the write check; nothing was written through it
}

}  // namespace

void WriteAllBytes(int fd, std::span<const char> bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Write, errno, path);
    if (n == 0) throw IoError(IoCode::DiskFull);
    done += static_cast<std::size_t>(n);
  }
}

void ReplaceFileSafely(const std::string& path, std::span<const char> bytes,
                       CreateFailure createFailure, const WriteStep& write) {
  PreparedWrite prepared;
  try {
    prepared = PrepareWrite(path);
  } catch (const IoError&) {
    if (createFailure == CreateFailure::ReportAtWrite) throw IoError(IoCode::NotOpenForOutput);
    throw;
  }
  if (prepared.temp.empty()) WriteInPlace(prepared, bytes, write);
  else WriteThroughTemp(prepared, bytes, write);
}

}  // namespace velmora
