// velmora-batch --run-file and --from ... --at: a step taken from a run
// file is, byte for byte, what a straight run of that many steps writes;
// a file that is no run file, or one cut off, is refused naming the file.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "InProcessRun.h"
#include "BatchRun.h"
#include "ScratchFolder.h"
#include "runfile/RunFileWriter.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

using batchtest::Result;
using batchtest::RunArgs;

Args Joined(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RunFiles : public ScratchFolder {
 protected:
  // The square's document with gap bytes that are not zero.
  std::string GapDocument() {
    EXPECT_EQ(RunArgs({"--square", "--out", Path("plain.velm")}).status, kExitOk);
    std::string bytes = Bytes(Path("plain.velm"));
    bytes[12] = '\x5A';
    bytes[3781] = '\x7E';
    std::ofstream(Path("gaps.velm"), std::ios::binary) << bytes;
    return Path("gaps.velm");
  }

  // --out and --listing of step `at`, from the run file and from a straight run.
  void ExpectStepAsAStraightRun(const Args& start, long long at) {
    SCOPED_TRACE("step " + std::to_string(at));
    const Result straight = RunArgs(Joined(start, {"--steps", std::to_string(at), "--out", Path("straight.velm"),
                                                   "--listing", "velocities"}));
    ASSERT_EQ(straight.status, kExitOk) << straight.err;
    const Result recorded = RunArgs({"--from", Path("run.h5"), "--at", std::to_string(at), "--out",
                                     Path("recorded.velm"), "--listing", "velocities"});
    ASSERT_EQ(recorded.status, kExitOk) << recorded.err;
    EXPECT_EQ(Bytes(Path("recorded.velm")), Bytes(Path("straight.velm")));
    EXPECT_EQ(recorded.out, straight.out);
  }
};

TEST_F(RunFiles, AStepOfARunFileIsWhatAStraightRunWrites) {
  struct Case {
    const char* name;
    Args start;  // the run's input and options
    long long steps, every;
  };
  const std::string lattice = VELMORA_LATTICE;
  const std::vector<Case> cases = {
      {"switches, 2010", {lattice, "--edition", "2010", "--taoscope", "--pe-e-out", "--v-form"}, 150, 7},
      {"gap bytes, Cool, no Blockade, Dt set", {GapDocument(), "--cool", "--no-blockade", "--dt", "0.004"}, 140, 100},
      {"more steps than frames", {lattice, "--pes1-out", "--set", "B2=0.31"}, 90, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunArgs(Joined(c.start, {"--steps", std::to_string(c.steps), "--every",
                                              std::to_string(c.every), "--run-file", Path("run.h5")}));
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The start, the steps about a checkpoint and a frame, the last.
    for (long long at : {0LL, 1LL, c.every, 63LL, 64LL, 65LL, 101LL, c.steps})
      if (at <= c.steps) ExpectStepAsAStraightRun(c.start, at);
  }
}

// The run ends with its fault; every step before it is recorded.
TEST_F(RunFiles, AFaultingRunRecordsTheStepsBeforeItsFault) {
  const Args start = {"--square", "--set", "Dt=1E1300"};
  const Result r = RunArgs(Joined(start, {"--steps", "10", "--run-file", Path("run.h5")}));
  ASSERT_EQ(r.status, kExitFault);
  EXPECT_EQ(r.err, "step 2: Floating point overflow\n");
  ExpectStepAsAStraightRun(start, 0);
  ExpectStepAsAStraightRun(start, 1);
  const Result beyond = RunArgs({"--from", Path("run.h5"), "--at", "2", "--out", Path("never.velm")});
  EXPECT_EQ(beyond.status, kExitIo);
  EXPECT_EQ(beyond.err, "velmora-batch: " + Path("run.h5") + ": the run records steps 0 to 1, not step 2\n");
  EXPECT_FALSE(fs::exists(Path("never.velm")));
}

TEST_F(RunFiles, AFileThatIsNoRunFileIsRefusedNamingIt) {
  ASSERT_EQ(RunArgs({"--square", "--steps", "200", "--run-file", Path("run.h5")}).status, kExitOk);
  const std::string whole = Bytes(Path("run.h5"));
  std::ofstream(Path("text.h5"), std::ios::binary) << "step,taon,x\n";
  std::ofstream(Path("empty.h5"), std::ios::binary);
  std::ofstream(Path("cut.h5"), std::ios::binary) << whole.substr(0, whole.size() / 2);
  std::ofstream(Path("head.h5"), std::ios::binary) << whole.substr(0, 600);
  {
    // An H5MD file another program wrote.
    RunFileWriter other(Path("other.h5"), {"gromacs", "someone"}, {}, {}, {});
    other.Close();
  }
  struct Case {
    const char* file;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"text.h5", "not an HDF5 file"},
      {"empty.h5", "not an HDF5 file"},
      {"cut.h5", "a damaged or truncated HDF5 file (HDF5: truncated file: eof = "},
      {"head.h5", "a damaged or truncated HDF5 file (HDF5: truncated file: eof = "},
      {"other.h5", "an HDF5 file, but no run file of Velmora"},
      {"missing.h5", "File not found"},
  };
  for (const Case& c : cases) {
    const Result r = RunArgs({"--from", Path(c.file), "--at", "0", "--out", Path("never.velm")});
    EXPECT_EQ(r.status, kExitIo) << c.file;
    EXPECT_EQ(r.err.rfind("velmora-batch: " + Path(c.file) + ": " + c.message, 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(Path("never.velm")));
}

TEST_F(RunFiles, AnUnwritableRunFileIsAnIoError) {
  const Result r = RunArgs({"--square", "--run-file", Path("no/such/folder/run.h5")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: " + Path("no/such/folder/run.h5") + ": Invalid filename (the folder " +
                       Path("no/such/folder") + " does not exist)\n");
  fs::create_directory(Path("folder.h5"));
  EXPECT_EQ(RunArgs({"--square", "--run-file", Path("folder.h5")}).err,
            "velmora-batch: " + Path("folder.h5") + ": File access denied (a folder, not a file)\n");
}

// Bytes changed anywhere, the metadata at the file's start most often: the
// file reads (a change in a value reads as that value) or is refused, and
// nothing crashes.
TEST_F(RunFiles, ADamagedRunFileReadsOrIsRefused) {
  ASSERT_EQ(RunArgs({VELMORA_LATTICE, "--steps", "200", "--every", "10", "--run-file", Path("run.h5")}).status,
            kExitOk);
  const std::string whole = Bytes(Path("run.h5"));
  std::mt19937 random(2027);
  int refused = 0;
  for (int k = 0; k < 300; ++k) {
    std::string damaged = whole;
    const std::size_t reach = k % 2 == 0 ? 40000 : damaged.size();
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n)
      damaged[random() % reach] = static_cast<char>(random() % 256);
    std::ofstream(Path("damaged.h5"), std::ios::binary) << damaged;
    const Result r = RunArgs({"--from", Path("damaged.h5"), "--at", std::to_string(random() % 201), "--listing",
                              "coordinates"});
    if (r.status != kExitOk) {
      ++refused;
      EXPECT_EQ(r.status, kExitIo) << k;
      EXPECT_EQ(r.err.rfind("velmora-batch: " + Path("damaged.h5") + ": ", 0), 0u) << k << ": " << r.err;
    }
  }
  EXPECT_GT(refused, 0) << "no damage was found";
}

// A writer killed at any moment leaves a file that opens, with a step
// that equals a straight run's, or is refused with its message.
TEST_F(RunFiles, AKilledWritersFileOpensOrIsRefused) {
  for (int delayMs : {50, 400, 1300}) {
    SCOPED_TRACE(delayMs);
    const std::string file = Path("killed-" + std::to_string(delayMs) + ".h5");
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl(VELMORA_BATCH_PROGRAM, "velmora-batch", "--square", "--quiet", "--threads", "1", "--steps",
              "2000000000", "--every", "10", "--run-file", file.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const Result r = RunArgs({"--from", file, "--at", "0", "--out", Path("zero.velm")});
    if (r.status == kExitOk) {
      ASSERT_EQ(RunArgs({"--square", "--out", Path("square.velm")}).status, kExitOk);
      EXPECT_EQ(Bytes(Path("zero.velm")), Bytes(Path("square.velm")));
    } else {
      EXPECT_EQ(r.status, kExitIo);
      EXPECT_EQ(r.err.rfind("velmora-batch: " + file + ": ", 0), 0u) << r.err;
    }
  }
}

}  // namespace
}  // namespace velmora
