#pragma once
// A competing load for the benchmark: one busy process per core, started by
// the constructor and ended (and reaped) by the destructor.

#include <sys/types.h>

#include <vector>

namespace velmora::bench {

class CompetingLoad {
 public:
  explicit CompetingLoad(int processes);
  ~CompetingLoad();
  CompetingLoad(const CompetingLoad&) = delete;
  CompetingLoad& operator=(const CompetingLoad&) = delete;

 private:
  std::vector<pid_t> children_;
};

}  // namespace velmora::bench
