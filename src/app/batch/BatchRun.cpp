/*
 * Turns a command line into one of four jobs (usage or version text, a sweep, one recorded step,
 * or a full run) and whatever is thrown along the way into an exit status. A full run loads a
 * start state, offers it to the outputs as step 0, then alternates stepping and sampling before it
 * writes the results and, last, the final picture. One state and one record buffer go through the
 * whole run, so the buffer filled at loading is the one packed again for the written document.
 */
#include "BatchRun.h"

#include "IoErrorText.h"
#include "OutputPaths.h"
#include "PictureOutputs.h"
#include "Progress.h"
#include "StandardOutput.h"
#include "RunOutputs.h"
#include "SweepRun.h"

#include <cerrno>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "documents/Document.h"
#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "recording/GapBytes.h"
#include "runfile/RunFileReader.h"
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
  // The overrides come after this, so they act on a state that already has the replacement Dt.
  if (o.dt) st.Dt = *o.dt;
  ApplyOverrides(o.overrides, st);
}

// The thread count reaches only the fast engine; the reference engine is made without it.
std::unique_ptr<StepEngine> EngineFor(const BatchOptions& o) {
  if (o.engine == EngineKind::Reference) return MakeReferenceEngine();
  return MakeEngine(o.threads);
}

// Taons are counted from 1, and an absent one keeps its row with three empty fields: if taon 7 is
// missing, its line is "7" and three tabs. Row numbers thus match taon numbers.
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

void WriteDocumentTo(std::ostream& out, const TaonState& st, RecordBuffer& buffer) {
  PackRecord(st, buffer);
  const auto bytes = buffer.Bytes();
  WriteToStandardOutput(out, std::string_view(bytes.data(), bytes.size()));
}

void WriteResults(const BatchOptions& o, const TaonState& st, RecordBuffer& buffer, std::ostream& out) {
  if (o.listing != ListingKind::None) {
    PrintListing(st, o.listing, out);
    // Flushed here so that a failed listing is reported before the document is written.
    FlushStandardOutput(out);
  }
  if (o.outPath == kStandardOutput) WriteDocumentTo(out, st, buffer);
  else if (!o.outPath.empty()) WriteDocument(o.outPath, st, buffer);
}

// --from RUN --at S: the state of step S, recomputed from the run file,
// written as a run of S steps writes it.
void WriteRecordedStep(const BatchOptions& o, std::ostream& out) {
  const RunFile run = ReadRunFile(o.fromPath, Frames::None);
  const auto engine = EngineFor(o);
  const SeenStep seen = SeekRun(run, o.at, *engine);
  RecordBuffer buffer;
  // No document was read to fill this buffer, so the recorded gap bytes must go in before
  // WriteResults packs the state into it.
  PutGapBytes(seen.gaps, buffer);
  WriteResults(o, seen.state, buffer, out);
}

int ReportUsageError(const UsageError& e, std::ostream& err) {
  err << "velmora-batch: " << e.what() << "\n" << kBatchSynopsis << kBatchTryHelp;
  return kExitUsage;
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool showProgress,
             PictureWriterMaker makePictures) {
  // Comes before parsing, which already produces Extended values.
  InitFloatingPoint();
  BatchOptions o;
  try {
    o = ParseBatchOptions(args);
    CheckOutputClashes(o);
    // Past this check makePictures can be called without another null test.
    if (o.pictures.Wanted() && makePictures == nullptr)
      throw UsageError("this velmora-batch was built without pictures (--png, --frames, --video)");
  } catch (const UsageError& e) {
    return ReportUsageError(e, err);
  }
  if (o.help || o.version) {
    // Help wins when both flags are set.
    out << (o.help ? kBatchUsage : "velmora-batch " VELMORA_VERSION "\n");
    try {
      FlushStandardOutput(out);
    } catch (const IoError& e) {
      err << "velmora-batch: " << DescribeIoError(e) << "\n";
      return kExitIo;
    }
    return kExitOk;
  }

  TaonState st;
  RecordBuffer buffer;
  long long n = 0;  // the step being done or sampled
  try {
    // The sweep returns its own status, but what it throws still reaches the handlers below.
    if (!o.sweepPath.empty()) return RunSweep(o, out, err);
    // The picture's format and memory are settled before anything else.
    const std::unique_ptr<PictureWriter> writer = o.pictures.Wanted() ? makePictures(o.pictures) : nullptr;
    std::optional<PictureOutputs> pictures;
    // Declared after the writer, so it is destroyed first, while the writer it was given still
    // exists.
    if (writer) pictures.emplace(o.pictures, *writer, out);
    if (!o.fromPath.empty()) {
      WriteRecordedStep(o, out);
      return kExitOk;
    }
    LoadStart(o, st, buffer);
    // A throw here ends the run before the run outputs are made or a step is done.
    if (pictures) pictures->CheckStart(st);
    auto engine = EngineFor(o);
    RunOutputs outputs = MakeRunOutputs(o, st, buffer, pictures ? &*pictures : nullptr, out);
    // With zero steps this is the only sample.
    outputs.AfterStep(st, 0);
    Progress progress(err, showProgress && !o.quiet && o.steps > 0, o.steps);
    // The session advances st in place, which is why the outputs can read st after each step.
    RunSession session(*engine, st, 0);
    for (n = 1; n <= o.steps; ++n) {
      try {
        session.Step(o.step);
      } catch (const FloatingPointFault& fault) {
        // An output that fails to close what it holds (a film) says so;
        // the fault stays the run's result.
        try {
          outputs.AfterFault(st, n, fault);
        } catch (const std::exception& e) {
          err << "velmora-batch: " << e.what() << "\n";
        }
        // Rethrows the step's fault, not the output's error caught above, so the status is
        // kExitFault. No listing or document is written after it.
        throw;
      }
      outputs.AfterStep(st, n);
      progress.Report(n);
    }
    // The loop leaves n one too high: after 10 steps it is 11, and a fault in the final writing
    // would name a step never done.
    n = o.steps;
    WriteResults(o, st, buffer, out);
    outputs.Finish();
    // Last, so that a picture that cannot be drawn loses nothing else.
    if (pictures) pictures->WriteFinal(st);
  } catch (const UsageError& e) {
    // Reached when the picture maker rejects the format of the --png name, for example.
    return ReportUsageError(e, err);
  } catch (const PictureFault& e) {
    // Needs its own handler: as a std::runtime_error it would otherwise end in the last one and
    // return kExitIo.
    err << e.what() << "\n";
    return kExitFault;
  } catch (const FloatingPointFault& e) {
    // n is still 0 while loading and sampling the start; a fault in the third step prints "step 3:
    // " and the reason.
    err << "step " << n << ": " << e.what() << "\n";
    return kExitFault;
  } catch (const IoError& e) {
    err << "velmora-batch: " << DescribeIoError(e) << "\n";
    return kExitIo;
  } catch (const std::exception& e) {
    // The system refused something else, such as a worker thread.
    err << "velmora-batch: " << e.what() << "\n";
    return kExitIo;
  }
  return kExitOk;
}

}  // namespace velmora
