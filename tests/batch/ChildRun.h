#pragma once
// The built velmora-batch run as a child process, for what an in-process
// run cannot show: a limit on its memory, or a run that would block for
// ever (a watchdog alarm ends it, and the test sees the signal).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {

struct ChildResult {
  int exitStatus = -1;  // -1 when ended by a signal
  int signal = 0;
  std::string err;
};

// Runs the program with args, standard output to /dev/null, standard error
// read back from errPath; addressSpace > 0 limits the child's memory.
inline ChildResult RunChild(const std::vector<std::string>& args, const std::string& errPath,
                            rlim_t addressSpace = 0) {
  std::vector<char*> argv{const_cast<char*>("velmora-batch")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int nullFd = ::open("/dev/null", O_WRONLY);
    const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(nullFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    if (addressSpace > 0) {
      const rlimit limit{addressSpace, addressSpace};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    ::alarm(120);  // a watchdog only: the run takes a moment
    ::execv(VELMORA_BATCH_PROGRAM, argv.data());
    ::_exit(127);
  }
  ChildResult r;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return r;
  if (WIFEXITED(status)) r.exitStatus = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  std::ifstream in(errPath, std::ios::binary);
  r.err.assign(std::istreambuf_iterator<char>(in), {});
  return r;
}

}  // namespace velmora
