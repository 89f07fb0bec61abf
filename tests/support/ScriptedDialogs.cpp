/*
 * Stands in for the user: a box is recorded in shown_, then its answer comes from the front of the
 * queue for its kind. The two file dialogs without an ExportKind and the error box also run a
 * test's hook in between or after recording. An empty queue adds to unexpected_ and gives the
 * cancel or No result, so answers must be queued before the box asks for them.
 */
#include "ScriptedDialogs.h"

namespace velmora {

ScriptedDialogs::ScriptedDialogs(QString applicationTitle) : title_(std::move(applicationTitle)) {}

namespace {

// For file and number answers T is itself an optional, so the result has two layers: an empty
// outer one means nothing was queued, an empty inner one is a queued cancel.
template <class T>
std::optional<T> TakeFront(std::deque<T>& answers) {
  if (answers.empty()) return std::nullopt;
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

std::optional<std::string> ScriptedDialogs::AskOpenPath(QWidget*, const std::string& startPath) {
  shown_.push_back({Kind::Open, QStringLiteral("Open"), PathToQString(startPath)});
  // The hook runs after the box is recorded and before the answer is taken, so it can see this box
  // in shown() and still queue its answer.
  if (whileOpen_) whileOpen_();
  auto answer = TakeFront(opens_);
  if (!answer) {
    ++unexpected_;
    return std::nullopt;
  }
  // A queued cancel returns the same as a missing answer but leaves unexpected_ alone.
  if (!*answer) return std::nullopt;
  return WithDefaultExtension(**answer);
}

std::optional<std::string> ScriptedDialogs::AskSavePath(QWidget*, const std::string& startPath) {
  shown_.push_back({Kind::Save, QStringLiteral("Save As"), PathToQString(startPath)});
  if (whileOpen_) whileOpen_();
  auto answer = TakeFront(saves_);
  if (!answer) {
    ++unexpected_;
    return std::nullopt;
  }
  if (!*answer) return std::nullopt;
  return WithDefaultExtension(**answer);
}

std::optional<std::string> ScriptedDialogs::AskExportPath(QWidget*, const std::string& startPath,
                                                          const ExportKind& kind) {
  shown_.push_back({Kind::Save, QString::fromUtf8(kind.caption), PathToQString(startPath)});
  auto answer = TakeFront(saves_);
  if (!answer) {
    ++unexpected_;
    return std::nullopt;
  }
  if (!*answer) return std::nullopt;
  return WithDefaultExtension(**answer, kind.extension);
}

std::optional<std::string> ScriptedDialogs::AskOpenFilePath(QWidget*, const std::string& startPath,
                                                            const ExportKind& kind) {
  shown_.push_back({Kind::Open, QString::fromUtf8(kind.caption), PathToQString(startPath)});
  auto answer = TakeFront(opens_);
  if (!answer) {
    ++unexpected_;
    return std::nullopt;
  }
  // The path goes back exactly as queued, with no extension added, unlike in the other file
  // dialogs.
  return *answer;
}

void ScriptedDialogs::Inform(QWidget*, const QString& text) {
  shown_.push_back({Kind::Inform, title_, text});
}

std::optional<long long> ScriptedDialogs::AskNumber(QWidget*, const QString& caption, const QString& label,
                                                    long long) {
  shown_.push_back({Kind::Number, caption, label});
  auto answer = TakeFront(numbers_);
  if (!answer) {
    ++unexpected_;
    return std::nullopt;
  }
  return *answer;
}

bool ScriptedDialogs::ConfirmYesNo(QWidget*, const QString& text) { return Confirm(Kind::Confirm, text); }

bool ScriptedDialogs::ConfirmDefaultNo(QWidget*, const QString& text) {
  return Confirm(Kind::ConfirmDefaultNo, text);
}

// Both questions draw on one queue, so their answers must be queued in the order the boxes appear,
// whichever kind each is.
bool ScriptedDialogs::Confirm(Kind kind, const QString& text) {
  shown_.push_back({kind, QString::fromLatin1(kConfirmTitle), text});
  const auto answer = TakeFront(confirms_);
  if (!answer) {
    ++unexpected_;
    return false;
  }
  return *answer;
}

void ScriptedDialogs::ShowError(QWidget*, const QString& text) {
  shown_.push_back({Kind::Error, title_, text});
  if (whileError_) whileError_();
}

std::vector<QString> ScriptedDialogs::Texts(Kind kind) const {
  std::vector<QString> texts;
  for (const Shown& s : shown_)
    if (s.kind == kind) texts.push_back(s.text);
  return texts;
}

}  // namespace velmora
