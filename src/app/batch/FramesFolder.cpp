/*
 * Keeps one folder open by descriptor and lists, removes and creates frames relative to it, so a
 * folder renamed or replaced during the run does not redirect them. The constructor makes or opens
 * the folder and then clears or refuses old frames. Write comes after that and creates each file
 * exclusively, so a name already taken is an error.
 */
#include "FramesFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "BatchPictures.h"
#include "documents/FileLayer.h"

namespace velmora {

namespace {

int OpenFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) RaiseIoError(FileStep::Create, errno, path);
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::OpenExisting, errno, path);
  return fd;
}

// The names of the frame files in the folder open as fd.
std::vector<std::string> FrameNamesIn(int fd, const std::string& path) {
  // closedir also closes the descriptor it was given, so the listing works on a duplicate and fd
  // stays open.
  const int listFd = ::dup(fd);
  DIR* dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
  if (dir == nullptr) {
    // Saved first, because close may change errno.
    const int err = errno;
    if (listFd >= 0) ::close(listFd);
    RaiseIoError(FileStep::Read, err, path);
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir))
    if (IsFrameFileName(entry->d_name)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

}  // namespace

FramesFolder::FramesFolder(const std::string& path, bool removeOldFrames) : path_(path), fd_(OpenFolder(path)) {
  // No destructor runs for an object whose constructor throws, so the descriptor is closed here.
  try {
    RemoveOldFrames(removeOldFrames);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

FramesFolder::~FramesFolder() { ::close(fd_); }

void FramesFolder::RemoveOldFrames(bool allowed) {
  const std::vector<std::string> old = FrameNamesIn(fd_, path_);
  if (old.empty()) return;
  if (!allowed)
    throw std::runtime_error(path_ + ": the folder already holds frames (" + old.front() +
                             " ...); give --overwrite-frames to remove them first");
  // A frame that has vanished since the listing counts as removed.
  for (const std::string& name : old)
    if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT)
      RaiseIoError(FileStep::Create, errno, path_ + "/" + name);
}

std::string FramesFolder::PathOf(long long frame) const { return path_ + "/" + FrameFileName(frame); }

void FramesFolder::Write(long long frame, std::span<const char> bytes) {
  const std::string name = FrameFileName(frame);
  const std::string path = PathOf(frame);
  int fd;
  do fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::Create, errno, path);
  try {
    WriteAllAt(fd, bytes, 0, path);
    const int fdToClose = fd;
    // Cleared before closing, so that the handler below does not close the same number twice when
    // close itself fails.
    fd = -1;
    if (::close(fdToClose) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(fd_, name.c_str(), 0);
    throw;
  }
}

}  // namespace velmora
