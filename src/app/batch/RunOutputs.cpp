#include "RunOutputs.h"

#include "PictureOutputs.h"
#include "TrajectoryFile.h"
#include "documents/ObservablesCsv.h"
#include "simulation/Observables.h"

namespace velmora {

namespace {

class TrajectoryOutput : public SampledOutput {
 public:
  TrajectoryOutput(const BatchOptions& o, std::ostream& out) : SampledOutput(o.every), file_(o.trajectoryPath, out) {}
  void Finish() override { file_.Close(); }

 protected:
  void WriteSample(const TaonState& st, long long step) override { file_.WriteStep(st, step); }

 private:
  TrajectoryFile file_;
};

class ObservablesOutput : public SampledOutput {
 public:
  ObservablesOutput(const BatchOptions& o, std::ostream& out)
      : SampledOutput(o.every), file_(o.observablesPath, ObservablesHeader(), out) {}
  void Finish() override { file_.Close(); }

 protected:
  void WriteSample(const TaonState& st, long long step) override {
    row_.clear();
    AppendObservablesRow(row_, step, ObservablesOf(st));
    file_.Write(row_);
  }

 private:
  CsvFile file_;
  std::string row_;
};

// Every step's positions into the trails, before any frame of the step.
class TrailsOutput : public RunOutput {
 public:
  explicit TrailsOutput(PictureOutputs& pictures) : pictures_(pictures) {}
  void AfterStep(const TaonState& st, long long) override { pictures_.AddTrailPoint(st); }

 private:
  PictureOutputs& pictures_;
};

class FramesOutput : public SampledOutput {
 public:
  FramesOutput(const BatchOptions& o, PictureOutputs& pictures) : SampledOutput(o.every), pictures_(pictures) {
    pictures_.PrepareFrames();
  }

 protected:
  void WriteSample(const TaonState& st, long long step) override { pictures_.WriteFrame(st, step / Every()); }

 private:
  PictureOutputs& pictures_;
};

}  // namespace

RunOutputs MakeRunOutputs(const BatchOptions& o, PictureOutputs* pictures, std::ostream& standardOutput) {
  RunOutputs outputs;
  if (pictures != nullptr && o.pictures.trails > 0) outputs.Add(std::make_unique<TrailsOutput>(*pictures));
  // The frames folder first: a folder refused for its old frames leaves
  // the trajectory as it was.
  if (pictures != nullptr && !o.pictures.framesDir.empty()) outputs.Add(std::make_unique<FramesOutput>(o, *pictures));
  if (!o.trajectoryPath.empty()) outputs.Add(std::make_unique<TrajectoryOutput>(o, standardOutput));
  if (!o.observablesPath.empty()) outputs.Add(std::make_unique<ObservablesOutput>(o, standardOutput));
  return outputs;
}

}  // namespace velmora
