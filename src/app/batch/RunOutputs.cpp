#include "RunOutputs.h"

#include "film/FilmEncoder.h"
#include "PictureOutputs.h"
#include "StreamedFile.h"
#include "documents/ExtendedXyz.h"
#include "documents/ObservablesCsv.h"
#include "documents/TrajectoryCsv.h"
#include "simulation/Observables.h"
#include "RunFileOutput.h"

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

// The quantities of the state, one CSV row a sample.
class ObservablesOutput : public SampledOutput {
 public:
  ObservablesOutput(const BatchOptions& o, std::ostream& out) : SampledOutput(o.every), file_(o.observablesPath, out) {
    file_.Write(ObservablesHeader());
  }
  void Finish() override { file_.Close(); }

 protected:
  void WriteSample(const TaonState& st, long long step) override {
    row_.clear();
    AppendObservablesRow(row_, step, ObservablesOf(st));
    file_.Write(row_);
  }

 private:
  StreamedFile file_;
  std::string row_;  // reused from step to step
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

// A film of the frames, encoded by ffmpeg as the run goes. A run that ends
// early (a fault of a step or of a picture) ends the film at the last frame
// drawn, a complete film; after a fault of a step a failed encode is told.
class VideoOutput : public SampledOutput {
 public:
  VideoOutput(const BatchOptions& o, PictureOutputs& pictures)
      : SampledOutput(o.every), pictures_(pictures), encoder_(Encoder(o.pictures)) {}
  ~VideoOutput() override {
    try {
      encoder_.Finish();
    } catch (const std::exception&) {
      // Nothing is left of a film that failed; the run reports its own end.
    }
  }
  void AfterFault(const TaonState&, long long, const FloatingPointFault&) override { encoder_.Finish(); }
  void Finish() override { encoder_.Finish(); }

 protected:
  void WriteSample(const TaonState& st, long long) override { encoder_.WriteFrame(pictures_.FilmFrame(st)); }

 private:
  static FilmEncoder Encoder(const PictureOptions& p) {
    const std::string ffmpeg = FindProgram("ffmpeg");
    if (ffmpeg.empty())
      throw FilmError("--video " + p.videoPath + ": the ffmpeg program, which encodes films, is not on PATH "
                      "(Debian: ffmpeg)");
    return FilmEncoder(ffmpeg, {p.videoPath, VideoFormatForName(p.videoPath), p.width, p.height, p.fps});
  }

  PictureOutputs& pictures_;
  FilmEncoder encoder_;
};

}  // namespace

RunOutputs MakeRunOutputs(const BatchOptions& o, const TaonState& start, const RecordBuffer& buffer,
                          PictureOutputs* pictures, std::ostream& standardOutput) {
  RunOutputs outputs;
  // The trails first, so that every picture of a step draws its point.
  if (pictures != nullptr && o.pictures.trails > 0) outputs.Add(std::make_unique<TrailsOutput>(*pictures));
  // The film next: without ffmpeg nothing else is touched.
  if (pictures != nullptr && !o.pictures.videoPath.empty()) outputs.Add(std::make_unique<VideoOutput>(o, *pictures));
  // The frames folder first: a folder refused for its old frames leaves
  // the trajectory as it was.
  if (pictures != nullptr && !o.pictures.framesDir.empty()) outputs.Add(std::make_unique<FramesOutput>(o, *pictures));
  if (!o.trajectoryPath.empty()) outputs.Add(std::make_unique<TrajectoryOutput>(o, standardOutput));
  if (!o.xyzPath.empty()) outputs.Add(std::make_unique<XyzOutput>(o, standardOutput));
  if (!o.observablesPath.empty()) outputs.Add(std::make_unique<ObservablesOutput>(o, standardOutput));
  if (!o.runFilePath.empty()) outputs.Add(std::make_unique<RunFileOutput>(o, start, buffer));
  return outputs;
}

}  // namespace velmora
