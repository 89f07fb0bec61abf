#pragma once
// Dialogs answered by a script, for tests. The test queues the answers the
// user would give; every box shown is recorded. A box with no queued answer
// is answered as a cancel (dialogs) or No (questions) and counted as
// unexpected, so a test can tell a missing answer from a wanted cancel.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "appkit/Dialogs.h"

namespace velmora {

class ScriptedDialogs : public Dialogs {
 public:
  // ConfirmDefaultNo is the confirmation box with No as its default.
  enum class Kind { Open, Save, Inform, Confirm, ConfirmDefaultNo, Error, Number };

  struct Shown {
    Kind kind;
    QString title;
    QString text;  // message text; for file dialogs the start path
  };

  // Answers, taken in the order the boxes appear, per kind (both
  // confirmation boxes take AnswerConfirm's).
  void AnswerOpen(std::optional<std::string> path) { opens_.push_back(std::move(path)); }
  void AnswerSave(std::optional<std::string> path) { saves_.push_back(std::move(path)); }
  void AnswerConfirm(bool yes) { confirms_.push_back(yes); }
  // The number box's answer; nothing: Cancel.
  void AnswerNumber(std::optional<long long> n) { numbers_.push_back(n); }
  // Runs while a file dialog is open, as other windows' events do while a
  // real one waits for the user.
  void WhileFileDialogOpen(std::function<void()> action) { whileOpen_ = std::move(action); }
  // Runs while an error box is shown, as the box's own event loop runs the
  // window's paints and timers while a real one waits for the user.
  void WhileErrorShown(std::function<void()> action) { whileError_ = std::move(action); }

  explicit ScriptedDialogs(QString applicationTitle = "Velmora2010B");

  std::optional<std::string> AskOpenPath(QWidget* parent, const std::string& startPath) override;
  std::optional<std::string> AskSavePath(QWidget* parent, const std::string& startPath) override;
  // Shown as a Save box with the export's caption; takes the save answers.
  std::optional<std::string> AskExportPath(QWidget* parent, const std::string& startPath,
                                           const ExportKind& kind) override;
  // Shown as an Open box with the kind's caption; takes the open answers.
  std::optional<std::string> AskOpenFilePath(QWidget* parent, const std::string& startPath,
                                             const ExportKind& kind) override;
  void Inform(QWidget* parent, const QString& text) override;
  std::optional<long long> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                                     long long value) override;
  bool ConfirmYesNo(QWidget* parent, const QString& text) override;
  bool ConfirmDefaultNo(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;

  const std::vector<Shown>& shown() const { return shown_; }
  // Texts of the boxes of one kind, in order.
  std::vector<QString> Texts(Kind kind) const;
  int unexpected() const { return unexpected_; }
  // Queued answers not used yet.
  std::size_t Pending() const { return opens_.size() + saves_.size() + confirms_.size() + numbers_.size(); }
  void ClearShown() { shown_.clear(); }

 private:
  bool Confirm(Kind kind, const QString& text);

  QString title_;
  std::deque<std::optional<std::string>> opens_, saves_;
  std::deque<bool> confirms_;
  std::deque<std::optional<long long>> numbers_;
  std::function<void()> whileOpen_, whileError_;
  std::vector<Shown> shown_;
  int unexpected_ = 0;
};

}  // namespace velmora
