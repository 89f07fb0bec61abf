// The help commands, About and Exit.

#include <QDialog>
#include <QRadioButton>

#include "app/gui/HelpFiles.h"
#include "app/gui/HelpWindow.h"
#include "app/gui/MainForm.h"

namespace velmora {

void TMainForm::ShowHelpContents(const QString& helpFile) {
  // Set the help file, then send the contents command once.
  helpFile_ = helpFile;
  help_->ShowContents(helpFile_);
}

void TMainForm::Help1Click() { ShowHelpContents(QString::fromLatin1(kEnglishHelpFile)); }

void TMainForm::RusHelpClick() { ShowHelpContents(QString::fromLatin1(kRussianHelpFile)); }

void TMainForm::PolHelpClick() {
  ShowHelpContents(PolishHelpFile(state_.edition, Taoscope->isChecked()));
}

void TMainForm::About1Click() {
  if (aboutBox_ != nullptr) aboutBox_->exec();
}

void TMainForm::Exit1Click() { close(); }

}  // namespace velmora
