#pragma once
// File > Export Video's film: each step asked for is recomputed from the
// recording and shown in the window's scene, and the scene's image, as the
// window drew it, goes to ffmpeg as a frame. The state shown before comes
// back afterwards. A cancelled or failed film leaves no file.

#include <QCoreApplication>

#include "app/runfiles/FilmDialogs.h"

namespace velmora {

class RunTimeline;
class TMainForm;

class FilmExport {
  Q_DECLARE_TR_FUNCTIONS(FilmExport)

 public:
  // Checks the request and that ffmpeg is on PATH, before anything is
  // written; a refusal throws FilmError with the message to show.
  FilmExport(TMainForm& window, RunTimeline& timeline, FilmRequest request);

  // Writes the film; false when the user cancelled it. FilmError or
  // IoError when it failed.
  bool Run(FilmProgress& progress);

 private:
  TMainForm& window_;
  RunTimeline& timeline_;
  FilmRequest request_;
  std::string ffmpeg_;
};

}  // namespace velmora
