// The document commands: the start-up load of the last document, New, Open,
// Save, Save As, the parameter fields, and the question that saves the
// comment when the focus leaves the comment memo.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/gui/Dialogs.h"
#include "app/gui/MainForm.h"
#include "documents/CommentFile.h"
#include "documents/CommentPath.h"
#include "documents/Document.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"
#include "documents/StartFile.h"
#include "figures/FigureBuilder.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The name of the spiral picture, and the name shown for the easy square.
constexpr const char* kPictureName = "DazizeVudize";
constexpr const char* kEasySquareText = "The easy square";
constexpr const char* kCommentQuestion = "The text was changed. Save now?";

}  // namespace

void TMainForm::ShowFileName(const std::string& text) { FName->setText(PathToQString(text)); }

void TMainForm::LoadStartDocument() {
  if (!ReadStartFile(startFilePath_, state_.StartFileText)) {
    try {
      CreateEmptyStartFile(startFilePath_);
    } catch (const IoError&) {
      // Reported by the caller; the picture is built all the same, so the
      // window starts with something to show.
      BuildStartPicture();
      throw;
    }
    BuildStartPicture();
    return;
  }
  if (state_.StartFileText.empty()) {
    BuildStartPicture();
    return;
  }
  state_.PictureMode = false;
  Go->setEnabled(true);
  state_.FileName = state_.StartFileText;
  ShowFileName(state_.FileName);
  if (!ReadDocument(state_.FileName, state_.recordBuffer, OpenStyle::Tested)) {
    // PictureMode is now off: this builds the easy square.
    BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
    FName->setText(QString::fromLatin1(kEasySquareText));
    return;
  }
  UnpackRecord(state_.recordBuffer, state_.taons);
  LoadCommentFor(state_.FileName);
}

void TMainForm::BuildStartPicture() {
  BuildFigure(state_.taons, state_.PictureMode, state_.FigureKind);
  state_.FileName = kPictureName;
}

void TMainForm::LoadCommentFor(const std::string& documentPath) {
  const std::optional<LoadedComment> comment = LoadComment(CommentPathFor(documentPath));
  if (!comment) return;  // no comment file: the memo keeps its text
  state_.commentEncoding = comment->encoding;
  const QString memo = QString::fromStdString(comment->text);
  // Setting the same text again is no change of the memo.
  if (Comment->toPlainText() != memo) Comment->setPlainText(memo);
}

// What New and Open show once a state is in place: scene mode with Go
// enabled, the document's name, the step count back at 0, and the scene,
// listing and parameter fields drawn from the new state.
void TMainForm::ShowNewDocument() {
  state_.PictureMode = false;
  Go->setEnabled(true);
  ShowFileName(state_.FileName);
  state_.taons.StepCount = 0;
  LTime->setText(QStringLiteral("0"));
  DrawSceneNow();
  FillListing();
  FillParameterFields();
}

void TMainForm::New1Click() {
  if (!editor_ || !editor_->Execute()) return;
  ShowNewDocument();
}

void TMainForm::Open1Click() {
  const std::optional<std::string> chosen = dialogs_.AskOpenPath(this, lastOpenPath_);
  if (!chosen) return;
  lastOpenPath_ = *chosen;
  // The window switches to the new document only once it has been read, the
  // start file written and the record unpacked: after a failure the window
  // still names the document it shows, and Save cannot overwrite the chosen
  // file with the old state.
  ReadDocument(*chosen, state_.recordBuffer, OpenStyle::Strict);
  // StartFileText names the chosen file only once the start file holds it:
  // the next paint copies it into FileName, and Save writes there.
  std::string startFileText = state_.StartFileText;
  WriteStartFile(startFilePath_, *chosen, startFileText, CreateFailure::Strict);
  state_.StartFileText = startFileText;
  UnpackRecord(state_.recordBuffer, state_.taons);
  state_.FileName = *chosen;
  ShowNewDocument();
  LoadCommentFor(state_.FileName);
}

void TMainForm::Save1Click() {
  if (state_.PictureMode) return;
  WriteDocument(state_.FileName, state_.taons, state_.recordBuffer);
}

void TMainForm::Saveas1Click() {
  if (state_.PictureMode) return;
  const std::optional<std::string> chosen = dialogs_.AskSavePath(this, lastSavePath_);
  if (!chosen) return;
  lastSavePath_ = *chosen;
  state_.FileName = *chosen;
  ShowFileName(state_.FileName);
  WriteDocument(*chosen, state_.taons, state_.recordBuffer);
  WriteStartFile(startFilePath_, state_.FileName, state_.StartFileText,
                 CreateFailure::ReportAtWrite);
}

void TMainForm::FillParameterFields() {
  const char sep = state_.decimalSeparator;
  const TaonState& t = state_.taons;
  const std::pair<QLineEdit*, Extended> fields[] = {
      {EditDT, t.Dt}, {EditA1, t.A1}, {EditB1, t.B1}, {EditA2, t.A2}, {EditB2, t.B2}, {EditC2, t.C2},
      {EditD2, t.D2}, {EditA3, t.A3}, {EditB3, t.B3}, {EditC3, t.C3}, {EditD3, t.D3},
  };
  for (const auto& [edit, value] : fields) edit->setText(QString::fromLatin1(FloatToText(value, sep)));
}

void TMainForm::CommentChange() { state_.CommentChanged = true; }

void TMainForm::CommentExit() {
  if (!state_.CommentChanged) return;
  // Cleared before the question, so that No clears it too.
  state_.CommentChanged = false;
  if (!dialogs_.ConfirmYesNo(this, QString::fromLatin1(kCommentQuestion))) return;
  SaveComment(CommentPathFor(state_.FileName), Comment->toPlainText().toStdString(), state_.commentEncoding);
}

}  // namespace velmora
