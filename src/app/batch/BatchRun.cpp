#include "BatchRun.h"

#include <cerrno>
#include <chrono>
#include <exception>
#include <memory>
#include <ostream>

#include "documents/Document.h"
#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"
#include "simulation/RunSession.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora {

namespace {

constexpr int kTaonCount = 60;

// The state to start from, and the record buffer whose gap bytes a written
// document keeps.
void LoadStart(const BatchOptions& o, TaonState& st, RecordBuffer& buffer) {
  st.TaonCount = kTaonCount;
  if (o.square) {
    BuildSquareFigure(st);
  } else {
    ReadDocument(o.inputPath, buffer, OpenStyle::Strict);
    UnpackRecord(buffer, st);
  }
  if (o.dt) st.Dt = *o.dt;
}

std::unique_ptr<StepEngine> EngineFor(const BatchOptions& o) {
  if (o.engine == EngineKind::Reference) return MakeReferenceEngine();
  return MakeEngine(o.threads);
}

class Progress {
 public:
  Progress(std::ostream& err, bool enabled, long long total) : err_(err), enabled_(enabled), total_(total) {}
  void Report(long long done) {
    if (!enabled_) return;
    const auto now = Clock::now();
    if (now - last_ < std::chrono::milliseconds(500) && done != total_) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    err_ << "\rsteps " << done << "/" << total_ << ", " << static_cast<long long>(seconds > 0 ? done / seconds : 0)
         << " steps/s   " << std::flush;
    if (done == total_) err_ << "\n";
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  bool enabled_;
  long long total_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
};

void PrintListing(const TaonState& st, ListingKind kind, std::ostream& out) {
  const bool velocities = kind == ListingKind::Velocities;
  for (int i = 1; i <= st.TaonCount; ++i) {
    out << i;
    const Extended values[] = {velocities ? st.VeloX[i] : st.CoordX[i], velocities ? st.VeloY[i] : st.CoordY[i],
                               velocities ? st.VeloZ[i] : st.CoordZ[i]};
    for (Extended v : values) out << '\t' << (st.IsPresent(i) ? FloatToText(v, '.') : "");
    out << '\n';
  }
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool showProgress) {
  InitFloatingPoint();
  BatchOptions o;
  try {
    o = ParseBatchOptions(args);
  } catch (const UsageError& e) {
    err << "velmora-batch: " << e.what() << "\n" << kBatchUsage;
    return kExitUsage;
  }

  TaonState st;
  RecordBuffer buffer;
  long long n = 0;
  try {
    LoadStart(o, st, buffer);
    auto engine = EngineFor(o);
    Progress progress(err, showProgress && o.steps > 0, o.steps);
    RunSession session(*engine, st, 0);
    for (n = 1; n <= o.steps; ++n) {
      session.Step(o.step);
      progress.Report(n);
    }
    if (o.listing != ListingKind::None) {
      PrintListing(st, o.listing, out);
      errno = 0;
      if (!out.flush()) throw IoError(IoCodeFor(FileStep::Write, errno == 0 ? EIO : errno));
    }
    if (!o.outPath.empty()) WriteDocument(o.outPath, st, buffer);
  } catch (const FloatingPointFault& e) {
    err << "step " << n << ": " << e.what() << "\n";
    return kExitFault;
  } catch (const IoError& e) {
    err << "velmora-batch: " << e.what() << "\n";
    return kExitIo;
  } catch (const std::exception& e) {
    // The system refused something else, such as a worker thread.
    err << "velmora-batch: " << e.what() << "\n";
    return kExitIo;
  }
  return kExitOk;
}

}  // namespace velmora
