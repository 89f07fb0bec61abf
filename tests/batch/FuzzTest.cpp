// The real runner on random command lines and damaged documents, pictures
// and trajectories among them: every run ends with one of the runner's exit
// statuses and never by a signal, and a run that succeeds leaves no empty
// file behind. The seed is fixed, so a failure repeats.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 22;
constexpr int kRuns = 120;

struct Outcome {
  bool exited = false;
  int status = 0;  // the exit status, or the signal
};

// Runs the program in `folder` with its output to files outside it.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& folder, const std::string& outPath,
                   const std::string& errPath) {
  std::vector<char*> argv = {const_cast<char*>("velmora-batch")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execv(VELMORA_BATCH_PROGRAM, argv.data());
    ::_exit(127);
  }
  Outcome outcome;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return outcome;
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return outcome;
}

class Fuzz : public ScratchFolder {
 protected:
  std::mt19937 random_{kSeed};

  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  std::string Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

  // An example document as it is, with bits flipped, cut short, lengthened,
  // or bytes of no document at all.
  std::string DocumentBytes() {
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(VELMORA_EXAMPLES_DIR))
      if (entry.path().extension() == ".velm") examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    std::string bytes = Bytes(examples[Below(examples.size())].string());
    const std::size_t kind = Below(10);
    if (kind < 4) {
      for (std::size_t flips = 1 + Below(16); flips > 0; --flips) bytes[Below(bytes.size())] ^= 1 << Below(8);
    } else if (kind == 4) {
      bytes.resize(Below(bytes.size()));
    } else if (kind == 5) {
      bytes += std::string(1 + Below(100), '\x7f');
    } else if (kind == 6) {
      for (char& c : bytes) c = static_cast<char>(Below(256));
    }
    return bytes;
  }

  // A number for --dt, --set and the view: mostly good ones, some extreme,
  // now and then one the runner refuses.
  std::string Number() {
    if (Chance(5)) return Pick({"NAN", "-INF", "1,5", ""});
    return Pick({"0.01", "0.002", "1", "-0.02", "0", "1E1300", "1E-4000", "1E30"});
  }

  // A random command line; the option pairs in random order. Options that
  // need another mostly come with it, so most runs get past the parser.
  std::vector<std::string> Options() {
    std::vector<std::vector<std::string>> groups;
    auto maybe = [&](int percent, std::vector<std::string> group) {
      if (!Chance(percent)) return false;
      groups.push_back(std::move(group));
      return true;
    };
    maybe(80, {"--steps", Pick({"0", "1", "2", "5", "20", "33"})});
    maybe(20, {"--dt", Number()});
    maybe(30, {"--set", Pick({"Dt", "A1", "B2", "C3", "D3", "A1", "B2", "C3", "D3", "E1"}) + "=" + Number()});
    maybe(20, {"--edition", Pick({"2010B", "2010"})});
    maybe(8, {"--cool"});
    for (const char* flag :
         {"--no-blockade", "--taoscope", "--gravoscope", "--pe-e-out", "--pes1-out", "--pes2-out", "--v-form"})
      maybe(10, {flag});
    maybe(20, {"--engine", Pick({"reference", "fast"})});
    maybe(20, {"--threads", Pick({"1", "2", "3"})});
    maybe(10, {"--quiet"});
    maybe(20, {"--listing", Pick({"coordinates", "velocities"})});
    maybe(40, {"--out", Pick({"out.velm", "out.velm", "out.velm", "-"})});
    bool sampled = maybe(40, {"--trajectory", Pick({"t.csv", "t.csv", "t.csv", "-"})});
    const bool pictures = Chance(50);
    if (pictures) {
      if (!maybe(60, {"--png", Pick({"p.png", "p.png", "p.png", "-"})}) || Chance(40)) {
        groups.push_back({"--frames", "frames"});
        sampled = true;
      }
    }
    const int look = pictures ? 40 : 2;  // the picture options alone are refused
    maybe(look, {"--size", std::to_string(Below(48)) + "x" + std::to_string(1 + Below(48))});
    maybe(look / 2, {"--view", Number() + "," + Number() + "," + Number()});
    maybe(look / 2, {"--scale", Pick({"120", "1", "0", "-50", "1E30", "1E-30"})});
    maybe(look / 2, {"--numbers"});
    maybe(sampled ? 40 : 2, {"--every", Pick({"1", "2", "3", "7", "0"})});
    maybe(4, {Pick({"-x", "--bogus", "", "--steps=abc", "--png="})});
    std::shuffle(groups.begin(), groups.end(), random_);
    std::vector<std::string> args;
    for (const auto& group : groups) args.insert(args.end(), group.begin(), group.end());
    return args;
  }
};

// Every file a run leaves, in its folder and below.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

// Whether `option` is among the arguments (with `value`, when one is given).
bool Given(const std::vector<std::string>& args, const std::string& option, const std::string& value = {}) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == option && (value.empty() || (i + 1 < args.size() && args[i + 1] == value))) return true;
  return false;
}

TEST_F(Fuzz, RandomRunsEndWithAnExitStatusAndLeaveNoEmptyFile) {
  int succeeded = 0;
  for (int run = 0; run < kRuns; ++run) {
    const std::string folder = Path("run" + std::to_string(run));
    fs::create_directories(folder);
    std::vector<std::string> args = Options();
    const std::string input = Path("input" + std::to_string(run) + ".velm");
    if (Chance(15)) {
      args.push_back("--square");
    } else {
      std::ofstream(input, std::ios::binary) << DocumentBytes();
      if (Chance(20)) args.push_back("--");
      args.push_back(input);
    }
    const std::string out = Path("stdout" + std::to_string(run)), err = Path("stderr" + std::to_string(run));
    const Outcome o = RunProgram(args, folder, out, err);
    const std::string what = ::testing::PrintToString(args) + "\n" + Bytes(err);
    ASSERT_TRUE(o.exited) << "ended by signal " << o.status << ": " << what;
    ASSERT_TRUE(o.status == 0 || o.status == 2 || o.status == 3 || o.status == 4)
        << "exit status " << o.status << ": " << what;
    if (o.status != 0) continue;
    ++succeeded;
    for (const fs::path& file : FilesIn(folder)) EXPECT_GT(fs::file_size(file), 0u) << file << ": " << what;
    if (Given(args, "--listing") || Given(args, "--out", "-")) {
      EXPECT_GT(fs::file_size(out), 0u) << "standard output: " << what;
    }
  }
  // The options are drawn so that a good share of the runs do their work.
  EXPECT_GT(succeeded, kRuns / 10);
}

}  // namespace
}  // namespace velmora
