#include "RunOutputs.h"

#include "PictureOutputs.h"
#include "StreamedFile.h"
#include "documents/ExtendedXyz.h"
#include "documents/TrajectoryCsv.h"

namespace velmora {

namespace {

// The CSV rows of the present taons, under the header.
class TrajectoryOutput : public SampledOutput {
 public:
  TrajectoryOutput(const BatchOptions& o, std::ostream& out) : SampledOutput(o.every), file_(o.trajectoryPath, out) {
    file_.Write(kTrajectoryHeader);
  }
  void Finish() override { file_.Close(); }

 protected:
  void WriteSample(const TaonState& st, long long step) override {
    rows_.clear();
    AppendTrajectoryRows(rows_, st, step, AbsentTaons::Skip);
    file_.Write(rows_);
  }

 private:
  StreamedFile file_;
  std::string rows_;  // reused from step to step
};

// Extended XYZ frames.
class XyzOutput : public SampledOutput {
 public:
  XyzOutput(const BatchOptions& o, std::ostream& out) : SampledOutput(o.every), file_(o.xyzPath, out) {}
  void Finish() override { file_.Close(); }

 protected:
  void WriteSample(const TaonState& st, long long step) override {
    frame_.clear();
    AppendXyzFrame(frame_, st, step);
    file_.Write(frame_);
  }

 private:
  StreamedFile file_;
  std::string frame_;  // reused from step to step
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
  // The frames folder first: a folder refused for its old frames leaves
  // the trajectory as it was.
  if (pictures != nullptr && !o.pictures.framesDir.empty()) outputs.Add(std::make_unique<FramesOutput>(o, *pictures));
  if (!o.trajectoryPath.empty()) outputs.Add(std::make_unique<TrajectoryOutput>(o, standardOutput));
  if (!o.xyzPath.empty()) outputs.Add(std::make_unique<XyzOutput>(o, standardOutput));
  return outputs;
}

}  // namespace velmora
