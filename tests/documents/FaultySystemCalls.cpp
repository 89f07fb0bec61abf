/*
 * Stands in for the file layer's system calls: each entry asks Fails whether its turn has come and
 * otherwise passes the call on to RealSystemCalls. The entries capture nothing, so the plan and
 * the counts are shared at file scope, and two objects alive at once would share one plan.
 */
#include "FaultySystemCalls.h"

#include <algorithm>
#include <cerrno>

namespace velmora::test {
namespace {

Fault plan;
std::map<std::string, int> calls;

bool Fails(const char* call) {
  // The count must rise before anything is compared, for calls of other kinds too, as Struck reads
  // it. Equality makes the fault strike once: with occurrence 2 the first call passes, the second
  // fails and the third passes again.
  if (++calls[call] != plan.occurrence || plan.call != call) return false;
  errno = plan.err;
  return true;
}

const SystemCalls kFaulty = {
    [](const char* path, int flags, mode_t mode) {
      return Fails("open") ? -1 : RealSystemCalls().open(path, flags, mode);
    },
    [](int fd, const void* bytes, std::size_t size, off_t offset) -> ssize_t {
      return Fails("pwrite") ? -1 : RealSystemCalls().pwrite(fd, bytes, std::min<std::size_t>(size, 1000), offset);
    },
    [](int fd, int mode, off_t offset, off_t length) {
      return Fails("fallocate") ? -1 : RealSystemCalls().fallocate(fd, mode, offset, length);
    },
    [](int fd) { return Fails("fsync") ? -1 : RealSystemCalls().fsync(fd); },
    [](int fd, off_t length) { return Fails("ftruncate") ? -1 : RealSystemCalls().ftruncate(fd, length); },
    [](int fd, uid_t owner, gid_t group) {
      return Fails("fchown") ? -1 : RealSystemCalls().fchown(fd, owner, group);
    },
    [](int fd, const char* name, const void* value, std::size_t size, int flags) {
      return Fails("fsetxattr") ? -1 : RealSystemCalls().fsetxattr(fd, name, value, size, flags);
    },
    // A failing close has still released the descriptor, as on Linux.
    [](int fd) {
      const bool fails = Fails("close");
      const int result = RealSystemCalls().close(fd);
      // Set again because the real close may have changed errno since Fails set it.
      if (fails) errno = plan.err;
      return fails ? -1 : result;
    },
    [](const char* from, const char* to) { return Fails("rename") ? -1 : RealSystemCalls().rename(from, to); },
};

}  // namespace

FaultySystemCalls::FaultySystemCalls(const Fault& fault) : scope_(kFaulty) {
  plan = fault;
  calls.clear();
}

FaultySystemCalls::~FaultySystemCalls() { plan = Fault{}; }

// Uses >= because calls after the fault keep raising the count.
bool FaultySystemCalls::Struck() const {
  const auto found = calls.find(plan.call);
  return found != calls.end() && found->second >= plan.occurrence;
}

}  // namespace velmora::test
