#include "StreamedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BatchOptions.h"
#include "StandardOutput.h"
#include "documents/FileLayer.h"

namespace velmora {

namespace {

// Opens without blocking, so a FIFO with no reader fails at once (ENXIO)
// instead of waiting; anything but a regular file is refused as the
// document writer refuses it.
int OpenRegularFile(const std::string& path) {
  int fd;
  do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::Create, errno, path);
  struct stat info {};
  const int err = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : ENXIO;
  if (err == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) return fd;
  ::close(fd);
  RaiseIoError(FileStep::Create, err != 0 ? err : errno, path);
}

}  // namespace

StreamedFile::StreamedFile(const std::string& path, std::ostream& standardOutput) : path_(path) {
  if (path == kStandardOutput) stream_ = &standardOutput;
  else fd_ = OpenRegularFile(path);
}

StreamedFile::~StreamedFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Plain sequential writes, each piece handed over at once.
void StreamedFile::Write(const std::string& bytes) {
  if (stream_ != nullptr) return WriteToStandardOutput(*stream_, bytes);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Write, errno, path_);
    if (n == 0) RaiseIoError(FileStep::Write, ENOSPC, path_);
    done += static_cast<std::size_t>(n);
  }
}

void StreamedFile::Close() {
  if (stream_ != nullptr) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path_);
}

}  // namespace velmora
