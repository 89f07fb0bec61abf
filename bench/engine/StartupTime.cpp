// velmora-bench --startup (needs a display: xvfb-run -a velmora-bench --startup)
//
// Starts each edition's program (the paths are built in) with a start file
// that does not exist, and with one naming the lattice document; the
// program reports its first painted frame on standard error and ends
// (VELMORA_REPORT_FIRST_PAINT=quit). The time runs from just before the
// program is started to the report. Medians of 5.

#include "StartupTime.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds to the report, or a negative value when none came.
double SecondsToFirstPaint(const std::string& program, const std::string& startFile) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("VELMORA_START_FILE", startFile.c_str(), 1);
    setenv("VELMORA_REPORT_FIRST_PAINT", "quit", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  double seconds = -1;
  std::string seen;
  pollfd p{pipeFds[0], POLLIN, 0};
  while (pid > 0 && poll(&p, 1, 20000) > 0) {
    char buffer[256];
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find("first paint\n") != std::string::npos) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      break;
    }
  }
  close(pipeFds[0]);
  if (pid > 0) {
    if (seconds < 0) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return seconds;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int PrintStartupTimes() {
  if (std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "velmora-bench --startup needs a display (xvfb-run -a velmora-bench --startup)\n");
    return 2;
  }
  char folderTemplate[] = "/tmp/velmora-startup-XXXXXX";
  const char* folder = mkdtemp(folderTemplate);
  if (folder == nullptr) return 1;
  const std::string missing = std::string(folder) + "/missing.ruda";
  const std::string withDocument = std::string(folder) + "/Start.ruda";
  std::ofstream(withDocument) << VELMORA_LATTICE_DOCUMENT;

  struct Program {
    const char* name;
    const char* path;
  };
  const Program programs[] = {{"velmora2010b", VELMORA_PROGRAM_2010B}, {"velmora2010", VELMORA_PROGRAM_2010}};
  std::printf("Seconds from start to the first painted frame, medians of 5\n");
  std::printf("%-14s %14s %14s\n", "program", "no start file", "lattice.velm");
  int status = 0;
  for (const Program& p : programs) {
    std::vector<double> none, document;
    for (int i = 0; i < 5; ++i) {
      none.push_back(SecondsToFirstPaint(p.path, missing));
      document.push_back(SecondsToFirstPaint(p.path, withDocument));
    }
    const double a = Median(none), b = Median(document);
    if (a < 0 || b < 0) status = 1;
    std::printf("%-14s %14.3f %14.3f\n", p.name, a, b);
  }
  std::remove(withDocument.c_str());
  rmdir(folder);
  return status;
}

}  // namespace velmora::bench
