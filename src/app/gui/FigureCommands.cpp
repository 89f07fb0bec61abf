// The two commands of View > Show Images: "Spiral" enters picture mode with
// a freshly built spiral; "Taons" leaves it and reloads the start document.

#include <QLineEdit>
#include <QPushButton>

#include "app/gui/Dialogs.h"
#include "app/gui/MainForm.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "documents/StartFile.h"
#include "figures/FigureBuilder.h"

namespace velmora {

namespace {

constexpr const char* kStartFileMissing = "The start File not found.";
constexpr const char* kEasySquareName = "This is a stabil structur of taons";

}  // namespace

void TMainForm::Spiral1Click() {
  state_.PictureMode = true;
  BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
  Go->setEnabled(false);
  DrawPictureNow();
}

void TMainForm::Daons1Click() {
  state_.PictureMode = false;
  Go->setEnabled(true);
  if (!ReadStartFile(startFilePath_, state_.StartFileText)) {
    dialogs_.Inform(this, QString::fromLatin1(kStartFileMissing));
    return;
  }
  if (state_.StartFileText.empty()) {
    BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
    state_.FileName = kEasySquareName;
    FillListing();
    ShowFileName(state_.FileName);
    DrawSceneNow();
    return;
  }
  state_.FileName = state_.StartFileText;
  ShowFileName(state_.FileName);
  if (!ReadDocument(state_.FileName, state_.recordBuffer, OpenStyle::Tested)) {
    // The easy square; the window is redrawn by its next paint.
    BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
    return;
  }
  UnpackRecord(state_.recordBuffer, state_.taons);
  DrawSceneNow();
  FillListing();
}

}  // namespace velmora
