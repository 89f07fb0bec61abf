#include "CompetingLoad.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::bench {

CompetingLoad::CompetingLoad(int processes) {
  for (int i = 0; i < processes; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The child only spins; it ends when the parent kills it or dies.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() == 1) _exit(0);
      for (;;) asm volatile("" ::: "memory");
    }
    if (pid > 0) children_.push_back(pid);
  }
}

CompetingLoad::~CompetingLoad() {
  for (pid_t pid : children_) kill(pid, SIGKILL);
  for (pid_t pid : children_) waitpid(pid, nullptr, 0);
}

}  // namespace velmora::bench
