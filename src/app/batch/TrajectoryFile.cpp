#include "TrajectoryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "documents/FileLayer.h"
#include "documents/SafeReplace.h"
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

void TrajectoryFile::WriteAll(const std::string& bytes) { WriteAllBytes(fd_, bytes, path_); }

void TrajectoryFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path_);
}

}  // namespace velmora
