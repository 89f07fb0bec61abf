// The document commands: the start-up load of the last document, New, Open,
// Save, Save As, the parameter fields, and the question that saves the
// comment when the focus leaves the comment memo.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "appkit/DialogStart.h"
#include "appkit/Dialogs.h"
#include "appkit/FieldText.h"
#include "appkit/WindowLook.h"
#include "app/gui/MainForm.h"
#include "documents/CommentFile.h"
#include "documents/CommentPath.h"
#include "documents/Document.h"
#include "documents/LastDocument.h"
#include "documents/StartFile.h"
#include "simulation/DocumentValues.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The name shown for the easy square of a last document that is missing.
constexpr const char* kEasySquareText = QT_TRANSLATE_NOOP("TMainForm", "The easy square");
constexpr const char* kCommentQuestion = QT_TRANSLATE_NOOP("TMainForm", "The text was changed. Save now?");

}  // namespace

void TMainForm::ShowFileName(const std::string& text) { ShowFieldText(FName, PathToQString(text)); }

void TMainForm::LoadStartDocument() {
  const auto named = [this] {
    state_.PictureMode = false;
    Go->setEnabled(true);
    ShowFileName(state_.FileName);
  };
  // A failure to create the start file is reported by the caller.
  switch (LoadLastDocumentAtStart(startFilePath_, LastDocumentOf(state_), named, state_.PictureMode,
                                  state_.FigureKind)) {
    case LastDocument::NoStartFile:
    case LastDocument::NoName:
      return;
    case LastDocument::NotADocument:
      state_.RefusedFile = state_.FileName;
      [[fallthrough]];
    case LastDocument::EasySquare:
      FName->setText(tr(kEasySquareText));
      return;
    case LastDocument::Loaded:
      LoadCommentFor(state_.FileName);
      return;
  }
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
// enabled, the document's name, the step count back at 0 (a new recording),
// and the listing,
// parameter fields and scene drawn from the new state. The scene comes last:
// a scene that cannot be drawn ends the command, and the listing and fields
// must show the document named even then.
void TMainForm::ShowNewDocument() {
  state_.PictureMode = false;
  Go->setEnabled(true);
  ShowFileName(state_.FileName);
  state_.taons.StepCount = 0;
  runObservers_.NewState();
  LTime->setText(QStringLiteral("0"));
  FillListing();
  FillParameterFields();
  DrawSceneNow();
}

void TMainForm::New1Click() {
  if (!editor_) return;
  // The editor's "&Yes" changes the state also when it is then cancelled;
  // its OK makes a new document, shown from step 0.
  const bool ok = editor_->Execute();
  if (!ok) {
    runObservers_.StateChanged();
    return;
  }
  ShowNewDocument();
}

void TMainForm::Open1Click() {
  const std::optional<std::string> chosen = dialogs_.AskOpenPath(this, DialogStart(state_, lastOpenPath_));
  if (!chosen) return;
  lastOpenPath_ = *chosen;
  if (!OpenChosenDocument(*chosen, startFilePath_, LastDocumentOf(state_), OpenAnywayAsked(*chosen))) return;
  AcceptedFile(*chosen);
  // The comment before the scene, which may fault and end the command.
  LoadCommentFor(state_.FileName);
  ShowNewDocument();
}

// Open at start-up, in place of LoadStartDocument: the same steps as Open,
// while the first paint, not this, draws the scene. False when the file was
// not opened anyway.
bool TMainForm::OpenStartDocument(const std::string& path) {
  if (!OpenChosenDocument(path, startFilePath_, LastDocumentOf(state_), OpenAnywayAsked(path))) return false;
  AcceptedFile(path);
  state_.PictureMode = false;
  Go->setEnabled(true);
  ShowFileName(state_.FileName);
  LoadCommentFor(state_.FileName);
  return true;
}

OpenAnyway TMainForm::OpenAnywayAsked(const std::string& path) {
  return [this, path] { return ConfirmOpenAnyway(dialogs_, this, path); };
}

// A file the user opened or saved is the user's document again.
void TMainForm::AcceptedFile(const std::string& path) {
  if (path == state_.RefusedFile) state_.RefusedFile.clear();
}

void TMainForm::Save1Click() {
  if (state_.PictureMode) return;
  // The file the start file names did not look like a document and was not
  // read: writing the state over it could destroy the user's file.
  if (!state_.RefusedFile.empty() && state_.FileName == state_.RefusedFile) {
    Saveas1Click();
    return;
  }
  WriteDocument(state_.FileName, state_.taons, state_.recordBuffer);
}

void TMainForm::Saveas1Click() {
  if (state_.PictureMode) return;
  const std::optional<std::string> chosen = dialogs_.AskSavePath(this, DialogStart(state_, lastSavePath_));
  if (!chosen) return;
  lastSavePath_ = *chosen;
  state_.FileName = *chosen;
  ShowFileName(state_.FileName);
  WriteDocument(*chosen, state_.taons, state_.recordBuffer);
  AcceptedFile(*chosen);
  WriteStartFile(startFilePath_, state_.FileName, state_.StartFileText,
                 CreateFailure::ReportAtWrite);
}

void TMainForm::FillParameterFields() {
  const char sep = state_.decimalSeparator;
  for (const DocumentValue& value : kDocumentValues)
    ShowFieldText(ValueField(Panel1, value.fieldName),
                  QString::fromLatin1(FloatToText(state_.taons.*value.member, sep)));
}

void TMainForm::CommentChange() { state_.CommentChanged = true; }

void TMainForm::CommentExit() {
  if (!state_.CommentChanged) return;
  // Cleared before the question, so that No clears it too.
  state_.CommentChanged = false;
  if (!dialogs_.ConfirmYesNo(this, tr(kCommentQuestion))) return;
  SaveComment(CommentPathFor(state_.FileName), Comment->toPlainText().toStdString(), state_.commentEncoding);
}

}  // namespace velmora
