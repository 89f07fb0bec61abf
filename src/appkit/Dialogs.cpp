/*
 * Puts the program's questions to the user as modal Qt boxes and converts paths between QString
 * and file system bytes. The four file questions share RunFileDialog, which completes the
 * extension and returns to the dialog when a replacement is refused. The yes/no questions share
 * AskYesNo and differ in the default button. Cancelling a file or number box gives an empty
 * optional, and a yes/no box closed without Yes counts as No.
 */
#include "appkit/Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <limits>

namespace velmora {

// Only the part after the last '/' is searched for a dot, so a dot in a folder name does not
// count: "runs.v2/cube" becomes "runs.v2/cube.velm".
std::string WithDefaultExtension(const std::string& path, const char* extension) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  // "cube" and "cube." take the extension; "cube.dat" keeps its own.
  if (dot == std::string::npos) return path + "." + extension;
  // The final dot is already there, so only the extension follows: "cube." becomes "cube.velm".
  if (dot + 1 == name.size()) return path + extension;
  return path;
}

// encodeName gives the bytes in the file system's encoding, and toStdString copies them without
// recoding; PathToQString does the reverse.
std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QtDialogs::QtDialogs(QString applicationTitle) : title_(std::move(applicationTitle)) {}

namespace {

// The usual question before a save replaces an existing file, for the case
// where the dialog itself could not ask: a native dialog checks the name as
// typed, before the default extension is added to it.
bool ConfirmReplace(QWidget* parent, const QString& caption, const std::string& path) {
  const QString name = QFileInfo(PathToQString(path)).fileName();
  QMessageBox box(QMessageBox::Warning, caption,
                  QtDialogs::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                  QMessageBox::Yes | QMessageBox::No, parent);
  // Enter alone must not overwrite a file, so No is the default.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

// The caption is empty because RunFileDialog takes its caption as a separate argument and reads
// only the filter and extension from the kind.
constexpr ExportKind kDocumentKind{"", kDocumentFilter, kDocumentExtension};

// Returns the path with its extension, or nothing when cancelled. `startPath` may be empty, which
// leaves the dialog's own starting folder.
std::optional<std::string> RunFileDialog(QWidget* parent, const std::string& startPath,
                                         QFileDialog::AcceptMode mode, const QString& caption,
                                         const ExportKind& kind = kDocumentKind) {
  QFileDialog dialog(parent, caption);
  dialog.setAcceptMode(mode);
  // Any name may be typed, also of a file that does not exist.
  dialog.setFileMode(QFileDialog::AnyFile);
  // The filter is looked up in the QtDialogs translation context, so a kind's strings must be
  // marked for that context to appear translated.
  dialog.setNameFilter(QtDialogs::tr(kind.filter));
  dialog.setDefaultSuffix(QString::fromLatin1(kind.extension));
  // The save dialog keeps the platform's question before overwriting an
  // existing file.
  // A start path ending in '/' names only the folder to open in.
  if (!startPath.empty()) {
    // "/runs/cube.velm" opens /runs with cube.velm selected; "/runs/" has an empty file name, so
    // it only opens the folder.
    const QFileInfo start(PathToQString(startPath));
    dialog.setDirectory(start.absolutePath());
    if (!start.fileName().isEmpty()) dialog.selectFile(start.fileName());
  }
  // Only a refused replacement goes round again; cancelling, an empty selection or a settled path
  // leaves the loop.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const std::string chosen = PathFromQString(files.first());
    const std::string path = WithDefaultExtension(chosen, kind.extension);
    // If "cube" was typed and cube.velm exists, the dialog checked only "cube", so the question is
    // asked here. A name that came back unchanged was already checked by the dialog and is not
    // asked about twice.
    const bool extensionAdded = path != chosen;
    if (mode == QFileDialog::AcceptSave && extensionAdded && QFileInfo::exists(PathToQString(path)) &&
        !ConfirmReplace(parent, caption, path)) {
      // The completed name is put into the dialog, so accepting it again leaves it unchanged and
      // the dialog's own question applies.
      dialog.selectFile(QFileInfo(PathToQString(path)).fileName());
      continue;  // No: back to the dialog, as with the dialog's own question
    }
    return path;
  }
}

}  // namespace

// A bare name is completed here too: typing "cube" returns "cube.velm", whether or not that file
// exists.
std::optional<std::string> QtDialogs::AskOpenPath(QWidget* parent, const std::string& startPath) {
  return RunFileDialog(parent, startPath, QFileDialog::AcceptOpen, tr("Open"));
}

std::optional<std::string> QtDialogs::AskSavePath(QWidget* parent, const std::string& startPath) {
  return RunFileDialog(parent, startPath, QFileDialog::AcceptSave, tr("Save As"));
}

std::optional<std::string> QtDialogs::AskExportPath(QWidget* parent, const std::string& startPath,
                                                    const ExportKind& kind) {
  return RunFileDialog(parent, startPath, QFileDialog::AcceptSave, tr(kind.caption), kind);
}

std::optional<std::string> QtDialogs::AskOpenFilePath(QWidget* parent, const std::string& startPath,
                                                      const ExportKind& kind) {
  return RunFileDialog(parent, startPath, QFileDialog::AcceptOpen, tr(kind.caption), kind);
}

// exec() runs its own event loop until the box is closed, so timers and queued calls still fire
// while the caller waits.
void QtDialogs::Inform(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, title_, text, QMessageBox::Ok, parent);
  box.exec();
}

std::optional<long long> QtDialogs::AskNumber(QWidget* parent, const QString& caption, const QString& label,
                                              long long value) {
  // getInt returns the preset value on Cancel, so only `ok` tells a cancelled box from an
  // accepted, unchanged number.
  bool ok = false;
  const int n = QInputDialog::getInt(parent, caption, label, static_cast<int>(value),
                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, &ok);
  if (!ok) return std::nullopt;
  return n;
}

namespace {

bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(QMessageBox::Question, QtDialogs::tr(kConfirmTitle), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(defaultButton);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool QtDialogs::ConfirmYesNo(QWidget* parent, const QString& text) {
  return AskYesNo(parent, text, QMessageBox::Yes);
}

bool QtDialogs::ConfirmDefaultNo(QWidget* parent, const QString& text) {
  return AskYesNo(parent, text, QMessageBox::No);
}

void QtDialogs::ShowError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok, parent);
  box.exec();
}

// Asks only; the caller must already have examined the file. It goes through the Dialogs
// interface, so scripted answers work here as well.
bool ConfirmOpenAnyway(Dialogs& dialogs, QWidget* parent, const std::string& path) {
  const QString name = QFileInfo(PathToQString(path)).fileName();
  return dialogs.ConfirmDefaultNo(
      parent, QtDialogs::tr("\"%1\" does not look like a taon document.\nOpen it anyway?").arg(name));
}

}  // namespace velmora
