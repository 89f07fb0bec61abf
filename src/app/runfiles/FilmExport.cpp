/*
 * Films recorded steps by showing each in the window and passing the scene's image to an ffmpeg
 * encoder. The constructor refuses a bad request before anything is written; Run then makes the
 * film, and each way out of it, by return or exception, redraws the window first.
 */
#include "app/runfiles/FilmExport.h"

#include <string>

#include <QImage>

#include "app/gui/MainForm.h"
#include "app/timeline/RunTimeline.h"
#include "appkit/Dialogs.h"
#include "film/FilmEncoder.h"
#include "film/VideoFormats.h"
#include "view/qt/ImageEncoding.h"

namespace velmora {

namespace {

[[noreturn]] void Refuse(const QString& message) { throw FilmError(message.toStdString()); }

}  // namespace

FilmExport::FilmExport(TMainForm& window, RunTimeline& timeline, FilmRequest request)
    : window_(window), timeline_(timeline), request_(std::move(request)) {
  if (request_.path.empty()) Refuse(tr("No file was named for the video."));
  if (VideoFormatForName(request_.path) == nullptr)
    Refuse(tr("%1: a video is written as .mp4 (H.264), .webm (VP9) or .gif").arg(PathToQString(request_.path)));
  if (request_.Steps().empty())
    Refuse(tr("Step %1 comes after step %2: there is nothing to film.").arg(request_.first).arg(request_.last));
  ffmpeg_ = FindProgram("ffmpeg");
  if (ffmpeg_.empty())
    Refuse(tr("The ffmpeg program, which encodes videos, is not on PATH (Debian: ffmpeg); no video was written."));
}

bool FilmExport::Run(FilmProgress& progress) {
  // The encoder is given one frame size for the whole film, so each later scene is compared with
  // this one.
  const QSize size = window_.SceneImage().size();
  int done = 0;
  bool cancelled = false, resized = false;
  try {
    FilmEncoder encoder(ffmpeg_, {request_.path, VideoFormatForName(request_.path), size.width(), size.height(),
                                  request_.fps});
    // Returning false from the callback ends the film early; the two flags tell why.
    timeline_.Visit(request_.Steps(), [&](const SeenStep&) {
      window_.ShowState();
      const QImage& scene = window_.SceneImage();
      if (scene.size() != size) {
        resized = true;
        return false;
      }
      encoder.WriteFrame(RgbBytes(scene));
      cancelled = !progress.Advance(++done);
      return !cancelled;
    });
    // A cancelled or cut film goes with the encoder, which removes what it wrote.
    if (!cancelled && !resized) encoder.Finish();
  } catch (const FilmError&) {
    // The encoder is already destroyed here, since leaving the try block unwinds it before the
    // handler runs.
    window_.ShowState();
    Refuse(tr("ffmpeg could not make the video %1; no video was written.").arg(PathToQString(request_.path)));
  } catch (...) {
    window_.ShowState();
    throw;
  }
  window_.ShowState();
  // Refused only after the redraw, so the window is up to date when the message is shown.
  if (resized) Refuse(tr("The scene's size changed while the video was made; no video was written."));
  return !cancelled;
}

}  // namespace velmora
