// A recording stays within its memory cap however long the run: the
// checkpoints thin out (their spacing doubles), and when the log of changes
// alone fills the cap, the recording's beginning goes. Every step still
// kept is shown exactly.

#include <gtest/gtest.h>

#include "ScriptedRun.h"
#include "figures/FigureBuilder.h"
#include "recording/Replayer.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::recording_tests {
namespace {

Live Square() {
  Live live;
  live.taons.TaonCount = 60;
  BuildSquareFigure(live.taons);
  live.taons.Dt = 0.01L;
  live.options.Blockade = false;
  return live;
}

TEST(RecordingMemory, ThinsTheCheckpointsAtTheCap) {
  constexpr std::size_t kCap = 120'000;
  Recording recording(kCap, 4);
  const auto engine = MakeFastEngine(1);
  ScriptedRun run(recording, *engine, Square());
  std::size_t largest = 0;
  for (std::int64_t last = 50; last <= 1000; last += 50) {
    run.RunTo(last, {Edit(last - 25, [](Live& l) { l.taons.Dt *= 1.01L; })});
    largest = std::max(largest, recording.Bytes());
  }
  EXPECT_LE(largest, kCap);
  // 1000 steps at spacing 4 would take 250 checkpoints of about 3.8 KB.
  EXPECT_GE(recording.Checkpoints().Spacing(), 32);
  EXPECT_EQ(recording.FirstStep(), 0);
  for (const Checkpoint& c : recording.Checkpoints().All()) EXPECT_EQ(c.step % recording.Checkpoints().Spacing(), 0);
  for (std::int64_t step : {0L, 1L, 31L, 32L, 33L, 500L, 777L, 999L, 1000L})
    EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *engine)) << step;
}

TEST(RecordingMemory, DropsTheBeginningWhenTheLogFillsTheCap) {
  constexpr std::size_t kCap = 30'000;
  Recording recording(kCap, 8);
  const auto engine = MakeFastEngine(1);
  ScriptedRun run(recording, *engine, Square());
  // Cool switched after every step: one change per step.
  std::vector<Action> toggles;
  for (std::int64_t k = 0; k < 1500; ++k) toggles.push_back(SetOptions(k, [](StepOptions& o) { o.Cool = !o.Cool; }));
  std::size_t largest = 0;
  for (std::int64_t last = 100; last <= 1500; last += 100) {
    run.RunTo(last, toggles);
    largest = std::max(largest, recording.Bytes());
  }
  EXPECT_LE(largest, kCap);
  EXPECT_GT(recording.FirstStep(), 0);
  EXPECT_EQ(recording.Checkpoints().All().front().step, recording.FirstStep());
  const std::int64_t first = recording.FirstStep();
  for (std::int64_t step : {first, first + 1, (first + 1500) / 2, 1499L, 1500L})
    EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *engine)) << step;
  EXPECT_EQ(Seek(recording, 0, *engine).step, first);
}

}  // namespace
}  // namespace velmora::recording_tests
