#include "app/runfiles/RunFileCommands.h"

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/gui/MainForm.h"
#include "app/runfiles/FilmExport.h"
#include "app/timeline/RunTimeline.h"
#include "appkit/Dialogs.h"
#include "appkit/RunObserver.h"
#include "appkit/FieldText.h"
#include "runfile/RunFileError.h"
#include "runfile/RunFileReader.h"
#include "runfile/RunFileWriter.h"

namespace velmora {

namespace {

constexpr ExportKind kOpenRunKind{QT_TRANSLATE_NOOP("QtDialogs", "Open Run"),
                                  QT_TRANSLATE_NOOP("QtDialogs", "Run files (*.h5)"), "h5"};
constexpr ExportKind kSaveRunKind{QT_TRANSLATE_NOOP("QtDialogs", "Save Run"),
                                  QT_TRANSLATE_NOOP("QtDialogs", "Run files (*.h5)"), "h5"};

// H5MD names an author: the user running the program.
RunFileInfo WindowInfo() {
  const passwd* user = ::getpwuid(::getuid());
  return {QCoreApplication::applicationName().toStdString(),
          user != nullptr && user->pw_name != nullptr ? user->pw_name : "unknown"};
}

// A first film of a long recording is offered in about this many frames
// (40 seconds at 25 a second), not one a step.
constexpr std::int64_t kFirstFilmFrames = 1000;

std::int64_t FrameSpacing(const Recording& recording) {
  const std::int64_t steps = recording.LastStep() - recording.FirstStep() + 1;
  return std::max<std::int64_t>(1, (steps + kMostSavedFrames - 1) / kMostSavedFrames);
}

}  // namespace

RunFileCommands::RunFileCommands(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs,
                                 RunObserver& watchers)
    : QObject(&window),
      window_(window),
      state_(state),
      timeline_(timeline),
      watchers_(watchers),
      dialogs_(dialogs),
      guard_(dialogs, &window),
      filmDialogs_(MakeQtFilmDialogs(dialogs)) {
  setObjectName(QStringLiteral("RunFileCommands"));
  AddCommands();
}

void RunFileCommands::AddCommands() {
  struct Command {
    const char* name;
    const char* caption;
    void (RunFileCommands::*run)();
  };
  static constexpr Command kCommands[] = {
      {"OpenRun", QT_TR_NOOP("Open Run\u2026"), &RunFileCommands::OpenRun},
      {"SaveRun", QT_TR_NOOP("Save Run\u2026"), &RunFileCommands::SaveRun},
      {"ExportVideo", QT_TR_NOOP("Export Video\u2026"), &RunFileCommands::ExportVideo},
  };
  auto* file = window_.findChild<QMenu*>(QStringLiteral("File1"));
  // Before the separator above Exit, after the document commands.
  QAction* before = nullptr;
  if (file != nullptr)
    for (QAction* action : file->actions())
      if (action->objectName() == QLatin1String("N1")) before = action;
  if (file != nullptr) file->insertSeparator(before);
  for (const Command& c : kCommands) {
    auto* action = new QAction(tr(c.caption), &window_);
    action->setObjectName(QString::fromLatin1(c.name));
    if (file != nullptr)
      file->insertAction(before, action);
    else
      window_.addAction(action);
    connect(action, &QAction::triggered, this, guard_.Wrap([this, run = c.run] { WhenIdle(run); }));
  }
}

void RunFileCommands::WhenIdle(void (RunFileCommands::*command)()) {
  if (!window_.Running()) {
    (this->*command)();
    return;
  }
  window_.StopRun();
  QTimer::singleShot(0, this, guard_.Wrap([this, command] { (this->*command)(); }));
}

void RunFileCommands::OpenRun() {
  const std::optional<std::string> path = dialogs_.AskOpenFilePath(&window_, lastRunPath_, kOpenRunKind);
  if (!path) return;
  lastRunPath_ = *path;
  // Read and recomputed whole before anything changes.
  RunFile run = ReadRunFile(*path, Frames::None);
  try {
    timeline_.Adopt(std::move(run.recording));
  } catch (const RecordingMismatch&) {
    throw RunFileError(*path, "the run's steps do not recompute: the file is damaged");
  }
  // The run is not a document: Save asks for a name rather than write a
  // document over the run file.
  state_.FileName = *path;
  state_.RefusedFile = *path;
  ShowDocumentName();
  // The taons of the run take the place of a picture shown, and can run on.
  state_.PictureMode = false;
  if (auto* go = window_.findChild<QPushButton*>(QStringLiteral("Go"))) go->setEnabled(true);
  // Another state, as another document is: the graphs, the trails and the
  // run's time begin at it. The timeline holds the run already.
  watchers_.NewState();
  window_.ShowState();
}

void RunFileCommands::ShowDocumentName() {
  if (auto* name = window_.findChild<QLineEdit*>(QStringLiteral("FName")))
    ShowFieldText(name, PathToQString(state_.FileName));
}

void RunFileCommands::SaveRun() {
  const std::optional<std::string> path = dialogs_.AskExportPath(&window_, lastRunPath_, kSaveRunKind);
  if (!path) return;
  lastRunPath_ = *path;
  const Recording& recording = timeline_.recording();
  SaveRecording(*path, WindowInfo(), recording, FrameSpacing(recording), timeline_.Engine());
}

void RunFileCommands::ExportVideo() {
  FilmRequest preset = lastFilm_;
  if (preset.path.empty() || preset.last > timeline_.LastStep() || preset.first < timeline_.FirstStep()) {
    preset.first = timeline_.FirstStep();
    preset.last = timeline_.LastStep();
    preset.every = std::max<std::int64_t>(1, (preset.last - preset.first + kFirstFilmFrames - 1) / kFirstFilmFrames);
  }
  const std::optional<FilmRequest> request =
      filmDialogs_->AskFilm(&window_, preset, timeline_.FirstStep(), timeline_.LastStep());
  if (!request) return;
  lastFilm_ = *request;
  FilmExport film(window_, timeline_, *request);
  const std::unique_ptr<FilmProgress> progress =
      filmDialogs_->StartProgress(&window_, static_cast<int>(request->Steps().size()));
  film.Run(*progress);
}

}  // namespace velmora
