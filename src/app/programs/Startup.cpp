#include "app/programs/Startup.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include "app/gui/AboutBox.h"
#include "appkit/AppState.h"
#include "appkit/Dialogs.h"
#include "appkit/EditionLook.h"
#include "app/gui/MainForm.h"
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
  // 1. The application object.
  QApplication application(argc, argv);
  InitFloatingPoint();
  // 2. The title: the task bar's and the error boxes'.
  const EditionLook& settings = LookOf(edition);
  QApplication::setApplicationName(QString::fromLatin1(settings.title));
  QtDialogs dialogs{QString::fromLatin1(settings.title)};
  AppState state(edition, LocaleDecimalSeparator());

  // 3. The main window; its creation loads the start document.
  // The start file's one location, for the window and the editor alike.
  const std::string startFilePath = LocateStartFile();
  TMainForm mainForm(state, dialogs, startFilePath, MakeDefaultEngine());
  // 4. The editor dialog, hidden.
  mainForm.SetEditor(MakeTaonEditor(mainForm.MakeEditorContext(), startFilePath));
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
  mainForm.show();
  return QApplication::exec();
}

}  // namespace velmora
