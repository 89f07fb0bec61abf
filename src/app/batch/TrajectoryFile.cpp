#include "TrajectoryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "documents/FileLayer.h"
#include "documents/TrajectoryCsv.h"

namespace velmora {

TrajectoryFile::TrajectoryFile(const std::string& path) : path_(path) {
  do fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) RaiseIoError(FileStep::Create, errno, path);
  WriteAll(kTrajectoryHeader);
}

TrajectoryFile::~TrajectoryFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TrajectoryFile::WriteStep(const TaonState& st, long long step) {
  rows_.clear();
  AppendTrajectoryRows(rows_, st, step, AbsentTaons::Skip);
  WriteAll(rows_);
}

// Plain sequential writes, so the trajectory may also go to a pipe.
void TrajectoryFile::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseIoError(FileStep::Write, errno, path_);
    if (n == 0) RaiseIoError(FileStep::Write, ENOSPC, path_);
    done += static_cast<std::size_t>(n);
  }
}

void TrajectoryFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path_);
}

}  // namespace velmora
