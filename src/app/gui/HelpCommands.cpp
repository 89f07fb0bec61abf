// The help commands, About and Exit.

#include <QDialog>
#include <QRadioButton>
#include <QScreen>

#include "app/gui/HelpFiles.h"
#include "app/gui/HelpWindow.h"
#include "app/gui/MainForm.h"

namespace velmora {

namespace {

// Where the help window first opens, from the main window's corner.
constexpr int kHelpOffset = 40;

}  // namespace

void TMainForm::ShowHelpContents(const QString& helpFile) {
  // Set the help file, then send the contents command once.
  helpFile_ = helpFile;
  // The first opening places the help window over the main window, a little
  // in from its corner: without a window manager it would open at (0, 0),
  // over the menu bar. Afterwards it stays where the user put it.
  if (!helpPlaced_) {
    helpPlaced_ = true;
    help_->move(frameGeometry().topLeft() + QPoint(kHelpOffset, kHelpOffset));
  }
  help_->ShowContents(helpFile_);
}

void TMainForm::Help1Click() { ShowHelpContents(QString::fromLatin1(kEnglishHelpFile)); }

void TMainForm::RusHelpClick() { ShowHelpContents(QString::fromLatin1(kRussianHelpFile)); }

void TMainForm::PolHelpClick() {
  ShowHelpContents(PolishHelpFile(state_.edition, Taoscope->isChecked()));
}

void TMainForm::About1Click() {
  if (aboutBox_ == nullptr) return;
  // Centred on the screen, not on the main window.
  if (const QScreen* s = screen())
    aboutBox_->move(s->availableGeometry().center() - aboutBox_->rect().center());
  aboutBox_->exec();
}

void TMainForm::Exit1Click() { close(); }

}  // namespace velmora
