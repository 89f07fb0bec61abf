#include "SweepRun.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <ostream>
#include <string_view>
#include <thread>

#include "BatchRun.h"
#include "IoErrorText.h"
#include "OutputPaths.h"
#include "StandardOutput.h"
#include "SweepPoints.h"
#include "SweepSummary.h"
#include "documents/Document.h"
#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "documents/SafeReplace.h"
#include "figures/FigureBuilder.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/RunSession.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora {

namespace {

constexpr int kTaonCount = 60;

// A start state with the record buffer whose gap bytes its documents keep.
struct Start {
  TaonState state;
  RecordBuffer buffer;
};

// Each document once, read before any step, so that a missing one stops
// the sweep before it starts; the key "" is the easy square.
std::map<std::string, Start> LoadStarts(const SweepPlan& plan) {
  std::map<std::string, Start> starts;
  for (const SweepPoint& p : plan.points) {
    if (starts.count(p.document) != 0) continue;
    Start& s = starts[p.document];
    s.state.TaonCount = kTaonCount;
    if (p.document.empty()) {
      BuildSquareFigure(s.state);
    } else {
      ReadDocument(p.document, s.buffer, OpenStyle::Strict);
      UnpackRecord(s.buffer, s.state);
    }
  }
  return starts;
}

std::string OutFile(const BatchOptions& o, const SweepPoint& p) {
  return (std::filesystem::path(o.outDir) / p.fileName).string();
}

// No output may name an input or another output.
void CheckSweepClashes(const BatchOptions& o, const SweepPlan& plan) {
  OutputPaths paths;
  paths.AddInput("--sweep", o.sweepPath);
  std::map<std::string, int> documents;
  for (const SweepPoint& p : plan.points) documents.emplace(p.document, p.number);
  for (const auto& [document, number] : documents)
    paths.AddInput("the document of point " + std::to_string(number), document);
  paths.AddFile("--summary", o.summaryPath);
  if (auto clash = paths.FirstClash()) throw UsageError(*clash);
  if (o.outDir.empty()) return;
  // The points' files differ by name; each is compared with the others'
  // inputs and the summary only.
  for (const SweepPoint& p : plan.points) {
    OutputPaths one = paths;
    one.AddFile("--out-dir (point " + std::to_string(p.number) + ")", OutFile(o, p));
    if (auto clash = one.FirstClash()) throw UsageError(*clash);
  }
}

void MakeOutDir(const std::string& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw IoError(IoCodeFor(FileStep::Create, ec.value()), dir, ec.value());
}

// One point, alone on the calling thread, as its lone run does it.
PointResult RunPoint(const BatchOptions& o, const SweepPoint& p, const Start& start) {
  TaonState st = start.state;
  RecordBuffer buffer = start.buffer;
  ApplyOverrides(p.overrides, st);
  const auto engine = o.engine == EngineKind::Reference ? MakeReferenceEngine() : MakeEngine(1);
  RunSession session(*engine, st, 0);
  // The positions before the step being done: a faulting step leaves a
  // partial state, and the summary describes the last step done.
  TaonState positions = st;
  PointResult r;
  long long n = 1;
  try {
    for (; n <= o.steps; ++n) {
      positions.CoordX = st.CoordX;
      positions.CoordY = st.CoordY;
      positions.CoordZ = st.CoordZ;
      session.Step(p.step);
    }
  } catch (const FloatingPointFault& fault) {
    r.faulted = true;
    r.lastStep = n - 1;
    r.status = "step " + std::to_string(n) + ": " + fault.what();
    r.meanDistance = MeanCentroidDistance(positions);
    InitFloatingPoint();
    return r;
  }
  r.lastStep = o.steps;
  r.status = "ok";
  r.meanDistance = MeanCentroidDistance(st);
  InitFloatingPoint();  // the summary's arithmetic raises no flag for the next point
  if (!o.outDir.empty()) {
    try {
      WriteDocument(OutFile(o, p), st, buffer);
    } catch (const IoError& e) {
      r.ioFailed = true;
      r.status = "velmora-batch: " + DescribeIoError(e);
    }
  }
  return r;
}

// Each thread takes the next point not yet taken until none is left.
std::vector<PointResult> RunPoints(const BatchOptions& o, const SweepPlan& plan,
                                   const std::map<std::string, Start>& starts) {
  std::vector<PointResult> results(plan.points.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    InitFloatingPoint();
    for (std::size_t i; (i = next.fetch_add(1)) < plan.points.size();) {
      const SweepPoint& p = plan.points[i];
      try {
        results[i] = RunPoint(o, p, starts.at(p.document));
      } catch (const std::exception& e) {
        results[i].ioFailed = true;  // the system refused something, such as memory
        results[i].status = std::string("velmora-batch: ") + e.what();
      }
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t wanted = o.threads > 0 ? static_cast<std::size_t>(o.threads) : cores;
  const std::size_t count = std::min(wanted, plan.points.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return results;
}

void WriteSummary(const std::string& path, const std::string& text, std::ostream& out) {
  if (path == kStandardOutput) {
    WriteToStandardOutput(out, text);
    FlushStandardOutput(out);
  } else {
    ReplaceFileSafely(path, std::span<const char>(text.data(), text.size()));
  }
}

}  // namespace

int RunSweep(const BatchOptions& o, std::ostream& out, std::ostream& err) {
  const SweepPlan plan = ReadSweepPlan(o);
  CheckSweepClashes(o, plan);
  const std::map<std::string, Start> starts = LoadStarts(plan);
  MakeOutDir(o.outDir);
  const std::vector<PointResult> results = RunPoints(o, plan, starts);
  WriteSummary(o.summaryPath, SummaryText(plan, results), out);
  int status = kExitOk;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const PointResult& r = results[i];
    if (r.status == "ok") continue;
    err << "point " << plan.points[i].number << ": " << r.status << "\n";
    status = std::max(status, r.ioFailed ? kExitIo : kExitFault);
  }
  return status;
}

}  // namespace velmora
