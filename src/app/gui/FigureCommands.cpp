// The two commands of View > Show Images: "Spiral" enters picture mode with
// a freshly built spiral; "Taons" leaves it and reloads the start document.

#include <QLineEdit>
#include <QPushButton>

#include "appkit/Dialogs.h"
#include "app/gui/MainForm.h"
#include "documents/LastDocument.h"
#include "figures/FigureBuilder.h"

namespace velmora {

namespace {

constexpr const char* kStartFileMissing = QT_TRANSLATE_NOOP("TMainForm", "The start File not found.");

}  // namespace

void TMainForm::Spiral1Click() {
  state_.PictureMode = true;
  BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
  runObservers_.NewState();
  Go->setEnabled(false);
  DrawPictureNow();
}

void TMainForm::Daons1Click() {
  state_.PictureMode = false;
  Go->setEnabled(true);
  const auto named = [this] { ShowFileName(state_.FileName); };
  const OpenAnyway askFirst = [this] { return ConfirmOpenAnyway(dialogs_, this, state_.FileName); };
  switch (LoadLastDocument(startFilePath_, LastDocumentOf(state_), named, askFirst)) {
    case LastDocument::NoStartFile:
      dialogs_.Inform(this, tr(kStartFileMissing));
      return;
    case LastDocument::NoName:
      BuildNamelessSquare(state_.taons, state_.FileName);
      runObservers_.NewState();
      FillListing();
      ShowFileName(state_.FileName);
      DrawSceneNow();
      return;
    case LastDocument::NotADocument:
      state_.RefusedFile = state_.FileName;
      return;
    case LastDocument::EasySquare:
      runObservers_.NewState();
      // The window is redrawn by its next paint.
      return;
    case LastDocument::Loaded:
      AcceptedFile(state_.FileName);
      runObservers_.NewState();
      // The listing before the scene, which may fault and end the command.
      FillListing();
      DrawSceneNow();
      return;
  }
}

}  // namespace velmora
