#include "app/programs/Startup.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/commandline/CommandLine.h"
#include "app/commandline/QtArguments.h"
#include "app/gui/AboutBox.h"
#include "appkit/AppState.h"
#include "appkit/Dialogs.h"
#include "appkit/EditionLook.h"
#include "appkit/RunObservers.h"
#include "app/gui/FirstPaintReport.h"
#include "app/gui/MainForm.h"
#include "app/programs/DisplayCheck.h"
#include "app/seeing/AttachGraphs.h"
#include "app/seeing/AttachSeeing.h"
#include "app/seeing/GraphsWiring.h"
#include "app/runfiles/AttachRunFiles.h"
#include "app/timeline/AttachTimeline.h"
#include "app/timeline/RunTimeline.h"
#include "app/programs/Translations.h"
#include "documents/StartFileLocation.h"
#include "editor/TaonEditor.h"
#include "simulation/DefaultEngine.h"
#include "simulation/FloatingPointFault.h"

namespace velmora {

namespace {

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace

char LocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return static_cast<char>(point[0].unicode());
  return '.';
}

int RunVelmora(Edition edition, int argc, char** argv) {
  InitFloatingPoint();
  const EditionLook& settings = LookOf(edition);
  // The command line is read before any Qt object exists: --help and
  // --version need no display.
  const WindowCommandLine command = ParseWindowCommandLine(std::vector<std::string>(argv, argv + argc));
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  if (command.action != WindowAction::Run)
    return AnswerWithoutWindow(command, program, settings.title, std::cout, std::cerr);
  // Without a display Qt would abort; say so in one line instead.
  if (const std::string missing =
          MissingDisplayMessage(program, command.qtArguments, [](const char* name) { return std::getenv(name); },
                                LocalXServerAnswers);
      !missing.empty()) {
    std::cerr << missing << '\n';
    return kExitNoDisplay;
  }
  QtArguments qtArguments(command.qtArguments);
  // 1. The application object.
  QApplication application(qtArguments.argc(), qtArguments.argv());
  InitFloatingPoint();
  // The interface in the system's language, before any window exists.
  InstallTranslations(application);
  // 2. The title: the task bar's and the error boxes'.
  QApplication::setApplicationName(QString::fromLatin1(settings.title));
  // The desktop entry io.github.velmora.<title>.desktop: the desktop finds
  // the window's icon and name through it.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmora.") + QString::fromLatin1(settings.title));
  QtDialogs dialogs{QString::fromLatin1(settings.title)};
  AppState state(edition, LocaleDecimalSeparator());

  // 3. The main window; its creation loads the start document, or the
  // document named on the command line. The start file's one location, for
  // the window and the editor alike.
  const std::string startFilePath = LocateStartFile();
  TMainForm mainForm(state, dialogs, startFilePath, MakeDefaultEngine(), command.document);
  // 4. The editor dialog, hidden.
  mainForm.SetEditor(MakeTaonEditor(mainForm.MakeEditorContext(), startFilePath));
  // The runs recorded, with the timeline in the menu bar; past steps are
  // recomputed by an engine of their own.
  RunTimeline& timeline = AttachTimeline(mainForm, state, dialogs, MakeDefaultEngine());
  // Trails and colours, the pace and Step, the cloud kept in view, pointing
  // at a taon.
  const Seeing seeing = AttachSeeing(mainForm, state);
  // View > Graphs, the marker on the timeline's step.
  GraphsWiring& graphs = AttachGraphs(mainForm, state, dialogs, [&timeline] { return timeline.ShownStep(); });
  // File > Open Run, Save Run and Export Video, on the timeline; a run
  // opened is a new state to what watches the window.
  RunObservers watchers;
  for (RunObserver* o : WatchersOf(seeing)) watchers.Add(*o);
  watchers.Add(graphs);
  AttachRunFiles(mainForm, state, timeline, dialogs, watchers);
  // 5. The About box, hidden.
  TAboutBox aboutBox(edition, &mainForm);
  mainForm.SetAboutBox(&aboutBox);
  // 6. Velmora2010 only: the empty form, never shown.
  std::unique_ptr<QWidget> form1;
  if (settings.hasExtraForm) {
    form1 = std::make_unique<QWidget>();
    form1->setObjectName(QStringLiteral("Form1"));
    form1->setWindowTitle(QStringLiteral("Form1"));
  }

  // 7. Show the main window and run until it closes.
  mainForm.OnClosed([] { QCoreApplication::quit(); });
  CentreOnScreen(mainForm);
  ReportFirstPaint(mainForm);
  mainForm.show();
  return QApplication::exec();
}

}  // namespace velmora
