#pragma once
// System calls of the file layer that fail on purpose: the chosen occurrence
// of one call fails with the chosen errno; every other call is the real one,
// except that a write takes at most 1000 bytes at a time, so that a failing
// write leaves part of the new bytes on disk.

#include <map>
#include <string>

#include "documents/SystemCalls.h"

namespace velmora::test {

struct Fault {
  std::string call;   // "open", "pwrite", "fallocate", "fsync", "ftruncate", "fchown",
                      // "fsetxattr", "close" or "rename"
  int occurrence = 1; // 1 for the first call of that kind
  int err = 0;
};

class FaultySystemCalls {
 public:
  explicit FaultySystemCalls(const Fault& fault);
  ~FaultySystemCalls();
  // Whether the chosen call was reached (a fault never met tests nothing).
  bool Struck() const;

 private:
  ScopedSystemCalls scope_;
};

}  // namespace velmora::test
