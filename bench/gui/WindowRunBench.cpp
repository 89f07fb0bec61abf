// Steps per second of a run in the main window, with "Show Listing" on and
// off, against the window's own engine alone on the same state (the lattice
// fixture, loaded as a document). Each batch restores the fixture and runs
// its steps through the real Go button and run loop: step, scene image,
// listing, message pump.
//
// Without a display it runs on Qt's offscreen platform; under a real X
// server (xvfb-run velmora-bench --benchmark_filter=Run) the window paints
// to it.
//
// "Run/window recorded against plain" runs a window whose runs are recorded
// (its timeline attached, as the start-up does) and one without, in turns.
// "Run/window seeing against recorded" runs a window with the timeline and
// the seeing parts attached as the start-up attaches them (pace, trails,
// colours, Follow all off) against one with the timeline only.
// "Run/window graphs closed against seeing" adds View > Graphs with its
// window closed (its history fed every step, computing nothing) to the
// latter.
//
//   velmora-bench --benchmark_filter=Run/
//
// velmora-bench --summary prints the same ratios from turns of its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "appkit/AppState.h"
#include "app/gui/MainForm.h"
#include "app/seeing/AttachGraphs.h"
#include "app/seeing/AttachSeeing.h"
#include "app/timeline/AttachTimeline.h"
#include "ScriptedDialogs.h"
#include "SummarySections.h"
#include "documents/Document.h"
#include "simulation/DefaultEngine.h"
#include "simulation/FloatingPointFault.h"
#include "figures/LatticeFixture.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {
namespace {

constexpr int kBatch = 100;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "velmora-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: a QApplication torn down among the static destructors
  // at exit meets an X connection that is already gone.
  static QApplication* application = new QApplication(argc, argv);
  InitFloatingPoint();
  return *application;
}

// The options the window starts with: Velmora2010B, Blockade checked,
// Gravoscope, no switch set.
StepOptions WindowStartOptions() {
  StepOptions o;
  o.edition = Edition::Velmora2010B;
  o.Blockade = true;
  return o;
}

// The window on the lattice document, shown and exposed.
struct LatticeWindow {
  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  AppState app{Edition::Velmora2010B};
  std::unique_ptr<TMainForm> form;
  TaonState fixture;

  // threads: the window's engine (0: the default engine); recorded: its
  // timeline attached, as the start-up does; seeing: the seeing parts too;
  // graphs: View > Graphs too, its window closed.
  explicit LatticeWindow(int threads = 0, bool recorded = false, bool seeing = false, bool graphs = false) {
    const std::string document = folder.filePath("lattice.velm").toStdString();
    const std::string startFile = folder.filePath("Start.ruda").toStdString();
    RecordBuffer buffer;
    WriteDocument(document, MakeLatticeFixture(), buffer);
    std::ofstream(startFile) << document;
    std::unique_ptr<StepEngine> engine = threads > 0 ? MakeEngine(threads) : MakeDefaultEngine();
    form = std::make_unique<TMainForm>(app, dialogs, startFile, std::move(engine));
    if (recorded) AttachTimeline(*form, app, dialogs, MakeDefaultEngine());
    if (seeing) AttachSeeing(*form, app);
    if (graphs) AttachGraphs(*form, app, dialogs, nullptr);
    form->show();
    while (!form->windowHandle() || !form->windowHandle()->isExposed()) QApplication::processEvents();
    fixture = app.taons;
  }

  // Seconds for one batch of steps through Go and the run loop.
  double RunBatch(bool showListing) {
    form->findChild<QCheckBox*>("ShowList")->setChecked(showListing);
    app.taons = fixture;
    form->StopAfterSteps(kBatch);
    QElapsedTimer clock;
    clock.start();
    form->findChild<QPushButton*>("Go")->click();
    return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  }
};

// Seconds for one batch of steps by the engine alone.
double EngineBatch(StepEngine& engine, const TaonState& fixture) {
  const StepOptions o = WindowStartOptions();
  TaonState st = fixture;
  QElapsedTimer clock;
  clock.start();
  for (int k = 0; k < kBatch; ++k) engine.Step(st, o);
  benchmark::DoNotOptimize(st);
  return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The three runs take turns, batch by batch, so a change in the machine's
// load meets all three alike; the ratios are the figures to read. On a
// machine shared with other work a burst of load may fall on one batch
// only: the ratios are also given as medians over the turns (on/engine
// median), which such a burst does not move.
struct Turns {
  double alone = 0, listingOn = 0, listingOff = 0;
  std::vector<double> onRatios, offRatios;

  void Take(LatticeWindow& window, StepEngine& engine) {
    const double a = EngineBatch(engine, window.fixture);
    const double on = window.RunBatch(true);
    const double off = window.RunBatch(false);
    alone += a;
    listingOn += on;
    listingOff += off;
    onRatios.push_back(a / on);
    offRatios.push_back(a / off);
  }
};

void WindowAgainstEngine(benchmark::State& state) {
  Application();
  LatticeWindow window;
  const std::unique_ptr<StepEngine> engine = MakeDefaultEngine();
  Turns t;
  const long paints = window.form->Scene()->PaintCount();
  for (auto _ : state) t.Take(window, *engine);
  if (!window.dialogs.shown().empty())
    state.SkipWithError(window.dialogs.shown().front().text.toStdString().c_str());
  const double steps = static_cast<double>(state.iterations()) * kBatch;
  const double listingOn = t.listingOn, listingOff = t.listingOff;
  state.counters["engine steps/s"] = steps / t.alone;
  state.counters["listing on steps/s"] = steps / listingOn;
  state.counters["listing off steps/s"] = steps / listingOff;
  state.counters["on/engine"] = t.alone / listingOn;
  state.counters["off/engine"] = t.alone / listingOff;
  state.counters["on/engine median"] = Median(t.onRatios);
  state.counters["off/engine median"] = Median(t.offRatios);
  state.counters["scene paints/s"] =
      static_cast<double>(window.form->Scene()->PaintCount() - paints) / (listingOn + listingOff);
}

// Window `b` against window `a`, the listing on and off, batch by batch in
// turns; the ratios (b's speed over a's) are the figures to read, their
// medians over the turns unmoved by a burst of load.
void CompareWindows(benchmark::State& state, LatticeWindow& a, LatticeWindow& b, const std::string& aName,
                    const std::string& bName) {
  double aOn = 0, aOff = 0, bOn = 0, bOff = 0;
  std::vector<double> onRatios, offRatios;
  bool bFirst = false;
  for (auto _ : state) {
    // Each turn swaps which window goes first, so neither always meets the
    // other's after-effects (caches, the screen's frame).
    double pOn, rOn, pOff, rOff;
    if (bFirst) {
      rOn = b.RunBatch(true), pOn = a.RunBatch(true);
      pOff = a.RunBatch(false), rOff = b.RunBatch(false);
    } else {
      pOn = a.RunBatch(true), rOn = b.RunBatch(true);
      rOff = b.RunBatch(false), pOff = a.RunBatch(false);
    }
    bFirst = !bFirst;
    aOn += pOn;
    aOff += pOff;
    bOn += rOn;
    bOff += rOff;
    onRatios.push_back(pOn / rOn);
    offRatios.push_back(pOff / rOff);
  }
  for (const LatticeWindow* w : {&a, &b})
    if (!w->dialogs.shown().empty()) state.SkipWithError(w->dialogs.shown().front().text.toStdString().c_str());
  const double steps = static_cast<double>(state.iterations()) * kBatch;
  const std::string ratio = bName + "/" + aName;
  state.counters[aName + " on steps/s"] = steps / aOn;
  state.counters[bName + " on steps/s"] = steps / bOn;
  state.counters[aName + " off steps/s"] = steps / aOff;
  state.counters[bName + " off steps/s"] = steps / bOff;
  state.counters["on " + ratio] = aOn / bOn;
  state.counters["off " + ratio] = aOff / bOff;
  state.counters["on " + ratio + " median"] = Median(onRatios);
  state.counters["off " + ratio + " median"] = Median(offRatios);
}

// The window with its runs recorded against the same window without.
void RecordedAgainstPlain(benchmark::State& state) {
  Application();
  LatticeWindow plain(0, false), recorded(0, true);
  CompareWindows(state, plain, recorded, "plain", "recorded");
}

// The seeing parts attached, all off, against the recorded window alone.
void SeeingAgainstRecorded(benchmark::State& state) {
  Application();
  LatticeWindow recorded(0, true), seeing(0, true, true);
  CompareWindows(state, recorded, seeing, "recorded", "seeing");
}

// View > Graphs attached, its window closed, against the seeing window.
void GraphsClosedAgainstSeeing(benchmark::State& state) {
  Application();
  LatticeWindow seeing(0, true, true), graphs(0, true, true, true);
  CompareWindows(state, seeing, graphs, "seeing", "graphs closed");
}

// The summary's section: 15 turns of 100 steps each way, with the default
// engine (the figure with a target) and with one engine thread, whose
// timings a loaded machine disturbs far less and which shows what the
// window itself costs per step.
Turns WindowTurns(int threads, int turns) {
  LatticeWindow window(threads);
  const std::unique_ptr<StepEngine> engine = threads > 0 ? MakeEngine(threads) : MakeDefaultEngine();
  Turns t;
  t.Take(window, *engine);  // untimed: the engine's first thread choice, the first paints
  t = Turns();
  for (int i = 0; i < turns; ++i) t.Take(window, *engine);
  if (!window.dialogs.shown().empty()) std::printf("(a message box came up)\n");
  return t;
}

std::vector<bench::TargetFigure> WindowSection() {
  constexpr int kTurns = 15;
  Application();
  std::printf("\nThe window's run (Run/): the lattice in the main window against its engine alone, %d turns of %d "
              "steps, wall time\n",
              kTurns, kBatch);
  const double steps = static_cast<double>(kTurns) * kBatch;
  double onDefault = 0;
  for (int threads : {0, 1}) {
    const Turns t = WindowTurns(threads, kTurns);
    std::printf("%-15s engine %6.0f steps/s; listing on %6.0f (on/engine median %.2f); listing off %6.0f "
                "(off/engine median %.2f); window's own time per step: on %.1f us, off %.1f us\n",
                threads == 0 ? "default engine:" : "one thread:", steps / t.alone, steps / t.listingOn,
                Median(t.onRatios), steps / t.listingOff, Median(t.offRatios),
                (t.listingOn - t.alone) / steps * 1e6, (t.listingOff - t.alone) / steps * 1e6);
    if (threads == 0) onDefault = Median(t.onRatios);
  }
  return {{"window with the listing on / engine (median)", onDefault, 0.90}};
}

const bool kInSummary = bench::AddSummarySection(WindowSection);

void RegisterAll() {
  benchmark::RegisterBenchmark("Run/window against engine", WindowAgainstEngine)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::RegisterBenchmark("Run/window recorded against plain", RecordedAgainstPlain)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::RegisterBenchmark("Run/window seeing against recorded", SeeingAgainstRecorded)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::RegisterBenchmark("Run/window graphs closed against seeing", GraphsClosedAgainstSeeing)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora
