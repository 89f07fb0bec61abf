// Steps per second of a run in the main window, with "Show Listing" on and
// off, against the window's own engine alone on the same state (the lattice
// fixture, loaded as a document). Each iteration restores the fixture and
// runs a batch of steps through the real Go button and run loop: step, scene
// image, listing, message pump.
//
// Without a display it runs on Qt's offscreen platform; under a real X
// server (xvfb-run velmora-bench --benchmark_filter=Run) the window paints
// to it.
//
//   velmora-bench --benchmark_filter=Run/ --benchmark_repetitions=3

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <fstream>
#include <memory>

#include "app/gui/AppState.h"
#include "app/gui/MainForm.h"
#include "app/gui/ScriptedDialogs.h"
#include "documents/Document.h"
#include "simulation/DefaultEngine.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/fast/LatticeFixture.h"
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
  static QApplication application(argc, argv);
  InitFloatingPoint();
  return application;
}

// The options the window starts with: Velmora2010B, Blockade checked,
// Gravoscope, no switch set.
StepOptions WindowStartOptions() {
  StepOptions o;
  o.edition = Edition::Velmora2010B;
  o.Blockade = true;
  return o;
}

void EngineAlone(benchmark::State& state) {
  const TaonState fixture = MakeLatticeFixture();
  const std::unique_ptr<StepEngine> engine = MakeDefaultEngine();
  const StepOptions o = WindowStartOptions();
  for (auto _ : state) {
    TaonState st = fixture;
    for (int k = 0; k < kBatch; ++k) engine->Step(st, o);
    benchmark::DoNotOptimize(st);
    benchmark::ClobberMemory();
  }
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kBatch, benchmark::Counter::kIsRate);
}

void WindowRun(benchmark::State& state, bool showListing) {
  Application();
  QTemporaryDir folder;
  const std::string document = folder.filePath("lattice.velm").toStdString();
  const std::string startFile = folder.filePath("Start.ruda").toStdString();
  {
    RecordBuffer buffer;
    WriteDocument(document, MakeLatticeFixture(), buffer);
    std::ofstream(startFile) << document;
  }
  ScriptedDialogs dialogs;
  AppState app(Edition::Velmora2010B);
  TMainForm form(app, dialogs, startFile, MakeDefaultEngine());
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QApplication::processEvents();
  form.findChild<QCheckBox*>("ShowList")->setChecked(showListing);
  auto* go = form.findChild<QPushButton*>("Go");
  const TaonState fixture = app.taons;
  const long paints = form.Scene()->PaintCount();
  const long fills = form.Listing()->FillCount();

  for (auto _ : state) {
    app.taons = fixture;
    form.StopAfterSteps(kBatch);
    go->click();
  }
  if (!dialogs.shown().empty()) state.SkipWithError(dialogs.shown().front().text.toStdString().c_str());
  const double steps = static_cast<double>(state.iterations()) * kBatch;
  state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["scene paints/s"] =
      benchmark::Counter(static_cast<double>(form.Scene()->PaintCount() - paints), benchmark::Counter::kIsRate);
  state.counters["listing fills/step"] = static_cast<double>(form.Listing()->FillCount() - fills) / steps;
}

void RegisterAll() {
  benchmark::RegisterBenchmark("Run/engine alone", EngineAlone)->UseRealTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Run/window, Show Listing on", WindowRun, true)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Run/window, Show Listing off", WindowRun, false)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora
