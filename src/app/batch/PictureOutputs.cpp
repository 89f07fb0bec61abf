/*
 * Draws the pictures of a run through the picture writer and hands the finished bytes to the
 * frames folder, the film, the final file or standard output. Each drawing passes through
 * AsPicture, so a floating-point fault in it surfaces as a PictureFault that names the picture.
 */
#include "PictureOutputs.h"

#include <span>

#include "BatchOptions.h"
#include "StandardOutput.h"
#include "documents/SafeReplace.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// Runs a drawing, turning its floating-point fault into a picture's fault
// told as "<what>: <fault>".
template <class Draw>
auto AsPicture(const std::string& what, Draw draw) {
  try {
    return draw();
  } catch (const FloatingPointFault& e) {
    // The x87 exception flags stay set until cleared, so a later check could take this fault for
    // its own.
    x87::ClearFlags();
    throw PictureFault(what + ": " + e.what());
  }
}

std::span<const char> Span(const std::string& bytes) { return {bytes.data(), bytes.size()}; }

}  // namespace

PictureOutputs::PictureOutputs(const PictureOptions& options, PictureWriter& writer, std::ostream& standardOutput)
    : options_(options), writer_(writer), standardOutput_(standardOutput), trails_(options.trails) {}

void PictureOutputs::CheckStart(const TaonState& st) {
  AsPicture("pictures: the view cannot place the taons at the start", [&] { writer_.CheckView(st); });
}

void PictureOutputs::PrepareFrames() {
  // WriteFrame does nothing until this has filled frames_, so it must run before the first frame.
  if (!options_.framesDir.empty()) frames_.emplace(options_.framesDir, options_.overwriteFrames);
}

void PictureOutputs::WriteFrame(const TaonState& st, long long frame) {
  if (!frames_) return;
  const std::string bytes = AsPicture("picture " + frames_->PathOf(frame), [&] { return writer_.Frame(st, trails_); });
  frames_->Write(frame, Span(bytes));
}

std::string PictureOutputs::FilmFrame(const TaonState& st) {
  return AsPicture("film " + options_.videoPath, [&] { return writer_.FrameRgb(st, trails_); });
}

void PictureOutputs::WriteFinal(const TaonState& st) {
  const std::string& path = options_.pngPath;
  if (path.empty()) return;
  const std::string name = path == kStandardOutput ? kStandardOutputName : path;
  // The drawing is complete before the output is touched, so a picture that fails leaves an
  // existing file as it was.
  const std::string bytes = AsPicture("picture " + name, [&] { return writer_.Final(st, trails_); });
  if (path == kStandardOutput) WriteToStandardOutput(standardOutput_, bytes);
  else ReplaceFileSafely(path, Span(bytes));
}

}  // namespace velmora
