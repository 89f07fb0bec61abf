#pragma once
// The system calls through which a file is written. The file layer calls them
// through one table so that a test can make any single step fail (a full disk
// at the fsync, an I/O error at the rename) and check what is left on disk.

#include <sys/types.h>

#include <cstddef>

namespace velmora {

struct SystemCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*pwrite)(int fd, const void* bytes, std::size_t size, off_t offset);
  int (*fallocate)(int fd, int mode, off_t offset, off_t length);
  int (*fsync)(int fd);
  int (*ftruncate)(int fd, off_t length);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fsetxattr)(int fd, const char* name, const void* value, std::size_t size, int flags);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};

// The table in use: the real calls unless a test has put its own in place.
const SystemCalls& Sys();

// The real calls.
const SystemCalls& RealSystemCalls();

// Puts calls in place of the real ones for the life of the object (tests only;
// not thread-safe, like the file layer itself).
class ScopedSystemCalls {
 public:
  explicit ScopedSystemCalls(const SystemCalls& calls);
  ~ScopedSystemCalls();
  ScopedSystemCalls(const ScopedSystemCalls&) = delete;
  ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

 private:
  const SystemCalls* previous_;
};

}  // namespace velmora
