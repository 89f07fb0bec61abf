// A recording saved as a run file (a window's Save Run) and read back
// recomputes every step as the run showed it: option changes, edits, a
// fault and the gap bytes included; its frames are the steps the run showed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScriptedRun.h"
#include "documents/RecordPacking.h"
#include "figures/LatticeFixture.h"
#include "recording/Replayer.h"
#include "runfile/RunFileError.h"
#include "runfile/RunFileReader.h"
#include "runfile/RunFileWriter.h"
#include "simulation/WorkingCopies.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora::recording_tests {
namespace {

constexpr std::int64_t kSpacing = 16;
constexpr GapBytes kGaps = {1, 2, 3, 4, 5, 6, 0xFF, 0x80, 9, 10, 11, 12, 13, 0x7F};

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

void MoveTaon(Live& live, int i, Extended x, Extended y, Extended z) {
  live.taons.CoordX[i] = x;
  live.taons.CoordY[i] = y;
  live.taons.CoordZ[i] = z;
  SyncStoredTaon(live.taons, i, false);
}

TEST(RunFile, ASavedRecordingRecomputesEveryStepAsTheRunShowedIt) {
  const auto engine = MakeEngine(1);
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010}) {
    SCOPED_TRACE(edition == Edition::Velmora2010B ? "2010B" : "2010");
    Live start{MakeLatticeFixture(), kGaps, {}};
    start.options.edition = edition;
    Recording recording(kRecordingCapBytes, kSpacing);
    ScriptedRun run(recording, *engine, start);
    run.RunTo(70, {SetOptions(9, [](StepOptions& o) { o.switches.group2Off = true; }),
                   SetOptions(17, [](StepOptions& o) { o.switches.taoscope = true; }),
                   Edit(12, [](Live& l) { l.taons.Dt = 0.002L; }),
                   // Two taons at one place: the next step faults twice,
                   // then the taon goes back and the run goes on.
                   Edit(20, [](Live& l) { MoveTaon(l, 41, l.taons.CoordX[40], l.taons.CoordY[40], l.taons.CoordZ[40]); }),
                   Edit(20, [](Live& l) { MoveTaon(l, 41, 0.6L, 0.6L, 1.8L); }, 2),
                   Edit(48, [](Live& l) { l.taons.Present[50] = 0; })});
    ASSERT_EQ(run.FaultsMet(), 2);
    const std::string path = TempPath("saved.h5");
    SaveRecording(path, {"velmora-tests", "tester"}, recording, 5, *engine);
    const RunFile read = ReadRunFile(path);
    std::remove(path.c_str());

    EXPECT_EQ(read.recording.FirstStep(), 0);
    EXPECT_EQ(read.recording.LastStep(), 70);
    for (std::int64_t step = 0; step <= 70; ++step) EXPECT_TRUE(SeekShowsTheRun(read.recording, run, step, *engine));
    EXPECT_EQ(SeekRun(read, 20, *engine).fault, kZeroDivideText);

    ASSERT_EQ(read.frames.Count(), 15u);
    const TaonState& at45 = run.ShownAt(45).taons;
    EXPECT_EQ(read.frames.steps[9], 45);
    EXPECT_EQ(std::memcmp(&read.frames.positions[9 * 180 + 3 * 6 + 1], &at45.CoordY[7], 10), 0);
    EXPECT_EQ(std::memcmp(&read.frames.velocities[9 * 180 + 3 * 59 + 2], &at45.VeloZ[60], 10), 0);
    EXPECT_EQ(read.frames.present[14 * 60 + 49], 0);
    // The time is the sum of the Dt of the steps done: 0.002 from step 13 on.
    Extended time = 0;
    for (int step = 1; step <= 45; ++step) time += step <= 12 ? start.taons.Dt : 0.002L;
    EXPECT_EQ(std::memcmp(&read.frames.times[9], &time, 10), 0);
    EXPECT_EQ(TakeGapBytes(read.startDocument), kGaps);
    EXPECT_EQ(read.species[19], 1);
    EXPECT_EQ(read.species[20], 2);
    EXPECT_EQ(read.species[59], 3);
    EXPECT_EQ(read.creator, "velmora-tests");
    EXPECT_THROW(SeekRun(read, 71, *engine), RunFileError);
  }
}

// An engine that gives up after some steps, as a recording that does not
// recompute or a failing disk ends a save half way.
class FailingEngine : public StepEngine {
 public:
  FailingEngine(StepEngine& engine, int steps) : engine_(engine), left_(steps) {}
  void Step(TaonState& st, const StepOptions& o) override {
    if (left_-- == 0) throw RecordingMismatch("the engine gave up");
    engine_.Step(st, o);
  }
  const char* Name() const override { return "failing"; }

 private:
  StepEngine& engine_;
  int left_;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RunFile, ASaveThatFailsHalfWayLeavesTheOldFileAsItWas) {
  const auto engine = MakeEngine(1);
  Live start{MakeLatticeFixture(), kGaps, {}};
  Recording recording(kRecordingCapBytes, kSpacing);
  ScriptedRun run(recording, *engine, start);
  run.RunTo(40, {});
  const std::string path = TempPath("kept.h5");
  SaveRecording(path, {"velmora-tests", "tester"}, recording, 1, *engine);
  const std::string before = Contents(path);
  ASSERT_FALSE(before.empty());

  run.RunTo(80, {});
  FailingEngine failing(*engine, 30);
  EXPECT_THROW(SaveRecording(path, {"velmora-tests", "tester"}, recording, 1, failing), RecordingMismatch);
  EXPECT_EQ(Contents(path), before);
  EXPECT_EQ(ReadRunFile(path).recording.LastStep(), 40);
  // A save that completes replaces it.
  SaveRecording(path, {"velmora-tests", "tester"}, recording, 1, *engine);
  EXPECT_EQ(ReadRunFile(path).recording.LastStep(), 80);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace velmora::recording_tests
