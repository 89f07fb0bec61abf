// A seek to step S shows, bit for bit, what the recorded run showed at S:
// the state a straight run reaches with every change applied after the
// step it was made after, its gap bytes, and the fault of a failed step.

#include <gtest/gtest.h>

#include <set>

#include "ScriptedRun.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "figures/LatticeFixture.h"
#include "recording/Replayer.h"
#include "simulation/WorkingCopies.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::recording_tests {
namespace {

// Small, so that seeks start from checkpoints of every kind.
constexpr std::int64_t kSpacing = 16;

// A document whose gap bytes are not zero.
constexpr GapBytes kDocumentGaps = {1, 2, 3, 4, 5, 6, 0xFF, 0x80, 9, 10, 11, 12, 13, 0x7F};

Live LatticeStart(Edition edition) {
  Live live{MakeLatticeFixture(), kDocumentGaps, {}};
  live.options.edition = edition;
  return live;
}

TaonState EasySquare() {
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  st.Dt = 0.01L;
  return st;
}

Live SquareStart(Edition edition) {
  Live live{EasySquare(), kDocumentGaps, {}};
  live.options.edition = edition;
  live.options.Blockade = false;
  return live;
}

// The editor's "&Yes" for one taon: committed values stored, working copies
// brought in line.
void MoveTaon(Live& live, int i, Extended x, Extended y, Extended z) {
  live.taons.CoordX[i] = x;
  live.taons.CoordY[i] = y;
  live.taons.CoordZ[i] = z;
  SyncStoredTaon(live.taons, i, false);
}

// The editor opens another document: the record buffer and the state take it.
void OpenInEditor(Live& live) {
  RecordBuffer buffer;
  PackRecord(EasySquare(), buffer);
  for (const auto& gap : TaonFileRecord::Gaps)
    for (std::size_t at = gap.begin; at < gap.end; ++at) buffer[at] = static_cast<std::uint8_t>(0xA0 + at % 16);
  UnpackRecord(buffer, live.taons);
  live.gaps = TakeGapBytes(buffer);
}

struct Scenario {
  const char* name;
  std::function<Live(Edition)> start;
  std::vector<Action> actions;
  std::int64_t steps;
  int faults;  // failed attempts the run meets
};

const Scenario kScenarios[] = {
    {"a plain run with Blockade", LatticeStart, {}, 70, 0},
    {"switches, Blockade and Cool changed mid-run",
     LatticeStart,
     {SetOptions(9, [](StepOptions& o) { o.switches.group2Off = true; }),
      SetOptions(16, [](StepOptions& o) { o.switches.taoscope = true; }),
      SetOptions(17, [](StepOptions& o) { o.switches.vForm = true; }),
      SetOptions(30, [](StepOptions& o) { o.Blockade = false; }),
      SetOptions(41, [](StepOptions& o) { o.Cool = true; }),
      // Changed and changed back between the same two steps.
      SetOptions(50, [](StepOptions& o) { o.switches.group1Off = true; }),
      SetOptions(50, [](StepOptions& o) { o.switches.group1Off = false; }),
      SetOptions(55, [](StepOptions& o) { o.switches.group2Off = false, o.switches.group3Off = true; })},
     75, 0},
    {"Dt and taons edited mid-run",
     LatticeStart,
     {Edit(12, [](Live& l) { l.taons.Dt = 0.002L; }),
      Edit(31, [](Live& l) { MoveTaon(l, 7, 0.65L, 0.02L, -0.01L); }),
      // A second edit after the same step, then one that changes nothing
      // (the editor cancelled after "&Yes" with the same values).
      Edit(31, [](Live& l) { l.taons.VeloY[33] = l.taons.NextVeloY[33] = 0.5L; }),
      Edit(32, [](Live&) {}),
      Edit(48, [](Live& l) { l.taons.Present[50] = 0; }),
      Edit(48, [](Live& l) { l.taons.B2 = 0.35L; })},
     66, 0},
    {"a fault, then on from the part-integrated state",
     LatticeStart,
     {Edit(20, [](Live& l) { MoveTaon(l, 41, l.taons.CoordX[40], l.taons.CoordY[40], l.taons.CoordZ[40]); }),
      // Two failed attempts, then the taon goes back.
      Edit(20, [](Live& l) { MoveTaon(l, 41, 0.6L, 0.6L, 1.8L); }, 2)},
     60, 2},
    {"a document opened by the editor mid-run", LatticeStart, {Edit(25, OpenInEditor)}, 60, 0},
    {"the easy square, Cool on and off",
     SquareStart,
     {SetOptions(0, [](StepOptions& o) { o.Cool = true; }), SetOptions(33, [](StepOptions& o) { o.Cool = false; }),
      Edit(40, [](Live& l) { l.taons.Dt = -0.02L; })},
     120, 0},
};

// Every step near a change or a checkpoint, and a stride of the rest.
std::set<std::int64_t> StepsToSeek(const Scenario& s) {
  std::set<std::int64_t> steps = {0, s.steps};
  for (std::int64_t k = 0; k <= s.steps; k += 5) steps.insert(k);
  for (std::int64_t k = kSpacing; k <= s.steps; k += kSpacing) steps.insert({k - 1, k, k + 1});
  for (const Action& a : s.actions) steps.insert({a.afterStep - 1, a.afterStep, a.afterStep + 1});
  std::erase_if(steps, [&](std::int64_t k) { return k < 0 || k > s.steps; });
  return steps;
}

TEST(Seek, ShowsWhatTheRunShowed) {
  const auto engines = ReplayEngines();
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010}) {
    for (const Scenario& s : kScenarios) {
      SCOPED_TRACE(std::string(s.name) + (edition == Edition::Velmora2010B ? ", 2010B" : ", 2010"));
      Recording recording(kRecordingCapBytes, kSpacing);
      const auto engine = MakeFastEngine(2);
      ScriptedRun run(recording, *engine, s.start(edition));
      run.RunTo(s.steps, s.actions);
      EXPECT_EQ(run.FaultsMet(), s.faults);
      EXPECT_EQ(recording.LastStep(), s.steps);
      // The fast engines at every chosen step, the reference at a few.
      for (std::int64_t step : StepsToSeek(s))
        for (std::size_t e = 1; e < engines.size(); ++e) EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *engines[e]));
      for (std::int64_t step : {s.steps / 3, s.steps - 1})
        EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *engines[0]));
    }
  }
}

// The failed attempts leave Next values that the following steps continue
// from, so the run after the fault differs from one where the taon was put
// back before any attempt; the seek still shows the run.
TEST(Seek, AFailedStepIsShownWithItsFaultAndItsPartIntegratedState) {
  const Scenario& s = kScenarios[3];
  Recording recording(kRecordingCapBytes, kSpacing);
  const auto engine = MakeFastEngine(1);
  ScriptedRun run(recording, *engine, s.start(Edition::Velmora2010B));
  run.RunTo(s.steps, s.actions);
  const Shown& failed = run.ShownAt(20);
  EXPECT_EQ(failed.fault, kZeroDivideText);
  EXPECT_FALSE(SameBits(failed.taons.NextX[1], failed.taons.CoordX[1])) << "taon 1 was integrated before the fault";

  Recording clean(kRecordingCapBytes, kSpacing);
  ScriptedRun cleanRun(clean, *engine, s.start(Edition::Velmora2010B));
  cleanRun.RunTo(s.steps, {s.actions[1]});
  EXPECT_FALSE(IdenticalBits(cleanRun.ShownAt(s.steps).taons, run.ShownAt(s.steps).taons));

  EXPECT_TRUE(SeekShowsTheRun(recording, run, 20, *engine));
  EXPECT_TRUE(SeekShowsTheRun(recording, run, 21, *engine));
  EXPECT_TRUE(SeekShowsTheRun(recording, run, s.steps, *engine));
}

TEST(Seek, AStepBeyondTheRecordingShowsTheLast) {
  Recording recording(kRecordingCapBytes, kSpacing);
  const auto engine = MakeFastEngine(1);
  ScriptedRun run(recording, *engine, SquareStart(Edition::Velmora2010B));
  run.RunTo(40, {});
  const SeenStep seen = Seek(recording, 1000, *engine);
  EXPECT_EQ(seen.step, 40);
  EXPECT_TRUE(IdenticalBits(seen.state, run.ShownAt(40).taons));
  EXPECT_EQ(Seek(recording, -5, *engine).step, 0);
}

// Opening a document during a run starts a recording at the run's own
// count, which the steps go on from.
TEST(Seek, ARecordingStartedMidRunCountsOnFromItsStep) {
  Recording recording(kRecordingCapBytes, kSpacing);
  const auto engine = MakeFastEngine(1);
  Live start = SquareStart(Edition::Velmora2010);
  start.taons.StepCount = 500;
  ScriptedRun run(recording, *engine, start);
  run.RunTo(540, {Edit(517, [](Live& l) { l.taons.Dt = 0.02L; })});
  EXPECT_EQ(recording.FirstStep(), 500);
  EXPECT_EQ(Seek(recording, 0, *engine).step, 500);
  for (std::int64_t step : {500L, 517L, 518L, 539L})
    EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *engine)) << step;
}

// A change told twice, or nothing changed at all, records nothing more.
TEST(Recorder, RecordsAChangeOnce) {
  Recording recording(kRecordingCapBytes, kSpacing);
  const auto engine = MakeFastEngine(1);
  ScriptedRun run(recording, *engine, SquareStart(Edition::Velmora2010B));
  run.RunTo(21, {});
  const std::size_t before = recording.Changes().Count();
  run.recorder().NoteChange(run.live().taons, run.live().gaps);
  EXPECT_EQ(recording.Changes().Count(), before);
  run.live().taons.Dt = 0.5L;
  run.recorder().NoteChange(run.live().taons, run.live().gaps);
  run.recorder().NoteChange(run.live().taons, run.live().gaps);
  EXPECT_EQ(recording.Changes().Count(), before + 1);
}

// Go from a past step: the recorded future is dropped, the run goes on
// from the step shown, and the new future is what seeks then show.
TEST(Recorder, RunsOnFromAPastStep) {
  const auto engine = MakeFastEngine(2);
  const auto replay = MakeFastEngine(1);
  Recording recording(kRecordingCapBytes, kSpacing);
  ScriptedRun run(recording, *engine, LatticeStart(Edition::Velmora2010B));
  const std::vector<Action> first = {Edit(10, [](Live& l) { l.taons.Dt = 0.003L; }),
                                     SetOptions(37, [](StepOptions& o) { o.Blockade = false; }),
                                     Edit(37, [](Live& l) { MoveTaon(l, 2, 0.5L, 0.1L, 0.1L); }),
                                     SetOptions(50, [](StepOptions& o) { o.Cool = true; })};
  run.RunTo(70, first);
  const Shown before37 = run.ShownAt(37);

  run.RunOnFrom(37, *replay);
  EXPECT_EQ(recording.LastStep(), 37);
  EXPECT_TRUE(IdenticalBits(run.live().taons, before37.taons)) << "the edit made after step 37 stays";
  run.RunTo(90, {SetOptions(37, [](StepOptions& o) { o.switches.taoscope = true; }),
                 Edit(60, [](Live& l) { l.taons.Dt = 0.0005L; })});
  EXPECT_EQ(recording.LastStep(), 90);
  for (std::int64_t step : {5L, 36L, 37L, 38L, 47L, 48L, 50L, 51L, 64L, 70L, 89L, 90L})
    EXPECT_TRUE(SeekShowsTheRun(recording, run, step, *replay)) << step;
}

}  // namespace
}  // namespace velmora::recording_tests
