#pragma once
// The file, message and question boxes of the program, reached through one
// small interface so that a test can answer them without a person.
//
// QtDialogs shows the real boxes; ScriptedDialogs (ScriptedDialogs.h)
// answers from a list the test prepares and records what was shown.
//
// Paths are byte strings in the file system's encoding, as the document
// layer takes them.

#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace velmora {

// The document dialogs' settings: default extension and filter.
inline constexpr const char* kDocumentExtension = "velm";
inline constexpr const char* kDocumentFilter = QT_TRANSLATE_NOOP("QtDialogs", "Taons files (*.velm)");

// A typed name without an extension gets ".velm" (or `extension`); a name
// with another extension keeps it.
std::string WithDefaultExtension(const std::string& path, const char* extension = kDocumentExtension);

// What an export's save dialog asks for: its caption, filter and default
// extension.
struct ExportKind {
  const char* caption;
  const char* filter;
  const char* extension;
};

// The title of the confirmation box.
inline constexpr const char* kConfirmTitle = QT_TRANSLATE_NOOP("QtDialogs", "Confirm");

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The open dialog: the chosen path, or nothing when cancelled. A typed
  // name of a file that does not exist is accepted (the caller's read then
  // reports it). `startPath` preselects the last choice of the caller's
  // dialog; one that ends in '/' names only the folder to open in.
  virtual std::optional<std::string> AskOpenPath(QWidget* parent, const std::string& startPath) = 0;

  // The save dialog: the chosen path, or nothing when cancelled. Choosing an
  // existing file asks the usual question before overwriting it; answering
  // No returns to the dialog.
  virtual std::optional<std::string> AskSavePath(QWidget* parent, const std::string& startPath) = 0;

  // The save dialog of an export, as AskSavePath with the kind's caption,
  // filter and default extension.
  virtual std::optional<std::string> AskExportPath(QWidget* parent, const std::string& startPath,
                                                   const ExportKind& kind) = 0;

  // The open dialog of another kind of file (a run file, ...), as
  // AskOpenPath with the kind's caption and filter.
  virtual std::optional<std::string> AskOpenFilePath(QWidget* parent, const std::string& startPath,
                                                     const ExportKind& kind) = 0;

  // Information box titled with the application title, one OK button.
  virtual void Inform(QWidget* parent, const QString& text) = 0;

  // A box that asks for a whole number (any int), `value` preset: the
  // number, or nothing when cancelled.
  virtual std::optional<long long> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                                             long long value) = 0;

  // Confirmation box titled "Confirm" with Yes and No; true for Yes.
  virtual bool ConfirmYesNo(QWidget* parent, const QString& text) = 0;

  // The same box with No as the default button, for a question whose Yes
  // takes a risk.
  virtual bool ConfirmDefaultNo(QWidget* parent, const QString& text) = 0;

  // The standard error box, titled with the application title.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// The real boxes. `applicationTitle` titles the information and error boxes.
class QtDialogs : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(QtDialogs)

 public:
  explicit QtDialogs(QString applicationTitle);
  std::optional<std::string> AskOpenPath(QWidget* parent, const std::string& startPath) override;
  std::optional<std::string> AskSavePath(QWidget* parent, const std::string& startPath) override;
  std::optional<std::string> AskExportPath(QWidget* parent, const std::string& startPath,
                                           const ExportKind& kind) override;
  std::optional<std::string> AskOpenFilePath(QWidget* parent, const std::string& startPath,
                                             const ExportKind& kind) override;
  void Inform(QWidget* parent, const QString& text) override;
  std::optional<long long> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                                     long long value) override;
  bool ConfirmYesNo(QWidget* parent, const QString& text) override;
  bool ConfirmDefaultNo(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;

 private:
  QString title_;
};

// The question before a file that does not look like a taon document
// replaces the state (LooksLikeTaonDocument); default No. True opens it.
bool ConfirmOpenAnyway(Dialogs& dialogs, QWidget* parent, const std::string& path);

// Conversions between dialog paths (QString) and document paths (bytes).
std::string PathFromQString(const QString& path);
QString PathToQString(const std::string& path);

}  // namespace velmora
