#include "RunOutputs.h"

#include "PictureOutputs.h"
#include "RunFileOutput.h"
#include "TrajectoryFile.h"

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

RunOutputs MakeRunOutputs(const BatchOptions& o, const TaonState& start, const RecordBuffer& buffer,
                          PictureOutputs* pictures, std::ostream& standardOutput) {
  RunOutputs outputs;
  // The frames folder first: a folder refused for its old frames leaves
  // the trajectory as it was.
  if (pictures != nullptr && !o.pictures.framesDir.empty()) outputs.Add(std::make_unique<FramesOutput>(o, *pictures));
  if (!o.trajectoryPath.empty()) outputs.Add(std::make_unique<TrajectoryOutput>(o, standardOutput));
  if (!o.runFilePath.empty()) outputs.Add(std::make_unique<RunFileOutput>(o, start, buffer));
  return outputs;
}

}  // namespace velmora
