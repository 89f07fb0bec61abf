#pragma once
// The window's run files and films: File > "Open Run…" and "Save Run…"
// (H5MD run files, *.h5) and "Export Video…". An opened run becomes the
// timeline's recording, its last step shown, as if the window had run it:
// it can be scrubbed, gone on from and saved step by step. A file that
// cannot be read is named in one error box, and nothing changes.
//
// Like the timeline's, a command met during a run stops the run and acts
// once the run loop has returned.

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QObject>

#include "app/runfiles/FilmDialogs.h"
#include "appkit/AppState.h"
#include "appkit/ErrorGuard.h"

namespace velmora {

class Dialogs;
class RunObserver;
class RunTimeline;
class TMainForm;

class RunFileCommands : public QObject {
  Q_DECLARE_TR_FUNCTIONS(RunFileCommands)

 public:
  // Adds the commands to the window's File menu; the window owns this.
  // `watchers` (all the window's observers but the timeline) hear of a run
  // opened as of a new state.
  RunFileCommands(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs,
                  RunObserver& watchers);

  // The boxes Export Video asks with (tests answer them).
  void SetFilmDialogs(std::unique_ptr<FilmDialogs> dialogs) { filmDialogs_ = std::move(dialogs); }

  void OpenRun();
  void SaveRun();
  void ExportVideo();

 private:
  void AddCommands();
  void WhenIdle(void (RunFileCommands::*command)());
  void ShowDocumentName();

  TMainForm& window_;
  AppState& state_;
  RunTimeline& timeline_;
  RunObserver& watchers_;
  Dialogs& dialogs_;
  ErrorGuard guard_;
  std::unique_ptr<FilmDialogs> filmDialogs_;
  std::string lastRunPath_, lastFilmPath_;
  FilmRequest lastFilm_;
};

// Frames in a saved run: one every step, or one every few steps so that a
// long recording's file stays within this many frames.
inline constexpr std::int64_t kMostSavedFrames = 10'000;

}  // namespace velmora
