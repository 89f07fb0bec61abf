#pragma once
// The picture files of a run: the frames folder and the final picture (a
// file, or standard output for "-"), written with the bytes the picture
// writer draws. A picture that cannot be drawn is reported as the
// picture's fault (PictureFault), not as a fault of the step.

#include <iosfwd>
#include <memory>
#include <optional>

#include "BatchPictures.h"
#include "FramesFolder.h"

namespace velmora {

class PictureOutputs {
 public:
  PictureOutputs(const PictureOptions& options, PictureWriter& writer, std::ostream& standardOutput);

  // Before the run, writing nothing: the view must place the taons of the
  // start state.
  void CheckStart(const TaonState& st);
  // Makes the frames folder ready, when frames are wanted.
  void PrepareFrames();
  // Frame number `frame`, when frames are wanted.
  void WriteFrame(const TaonState& st, long long frame);
  // The film's frame of st, as raw RGB (PictureWriter::FrameRgb).
  std::string FilmFrame(const TaonState& st);
  // The final picture, when one is wanted.
  void WriteFinal(const TaonState& st);
  // The positions of st join the trails (only when trails are wanted).
  void AddTrailPoint(const TaonState& st) { trails_.Add(st); }

 private:
  const PictureOptions& options_;
  PictureWriter& writer_;
  std::ostream& standardOutput_;
  std::optional<FramesFolder> frames_;
  TrailStore trails_;
};

}  // namespace velmora
