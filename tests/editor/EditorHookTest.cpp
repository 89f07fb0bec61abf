// The editor as the program reaches it: MakeTaonEditor, the start file the
// start-up hands it, and the real save dialog, which asks before overwriting.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>

#include "EditorFixture.h"
#include "appkit/Dialogs.h"
#include "editor/TaonEditor.h"

namespace velmora::test {

namespace {

// Both tests block in a modal Execute(), so their clicks come from timers that fire inside its
// event loop and must be set up beforehand. The first finds the open editor among the
// application's windows, presses OK and reads the start file back. The second polls the active
// modal widget and moves a stage counter from editor to file dialog to question and back, then
// compares the file's bytes.
TEditDlg* OpenEditorDialog() {
  // The object name is what justifies the static_cast; the visibility test passes over an editor
  // that is built but not open.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "TEditDlg" && d->isVisible())
      return static_cast<TEditDlg*>(d);
  return nullptr;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

class EditorHookTest : public QObject {
  Q_OBJECT

 private slots:
  void okWritesTheGivenStartFile() {
    QTemporaryDir dir;
    const QString startFile = dir.filePath("Start.ruda");
    AppState state(Edition::Velmora2010, '.');
    state.taons.TaonCount = kMaxTaons;
    ScriptedDialogs dialogs;
    const std::string chosen = dir.filePath("a.velm").toStdString();
    dialogs.AnswerSave(chosen);
    auto editor = MakeTaonEditor(EditorContext{state, dialogs, nullptr, {}, {}}, startFile.toStdString());
    QTimer::singleShot(0, [] {
      QTRY_VERIFY(OpenEditorDialog() && OpenEditorDialog()->PaintCount() > 0);
      OpenEditorDialog()->findChild<QPushButton*>("OKBtn")->click();
    });
    QVERIFY(editor->Execute());
    QFile f(startFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The chosen name already ends in ".velm", so it is expected unchanged.
    QCOMPARE(f.readAll().toStdString(), chosen);
  }

  // Choosing an existing document in the save dialog brings the usual
  // question; No leaves the file alone.
  void theSaveDialogAsksBeforeOverwriting() {
    EditorFixture f;
    const QString existing = QString::fromStdString(f.Path("old.velm"));
    WriteFile(existing, "keep");
    // Real dialogs need their own editor; the fixture lends only its state and folder, and its own
    // dialog stays closed.
    QtDialogs dialogs("Velmora2010B");
    TEditDlg dialog(EditorContext{f.state, dialogs, nullptr, {}, {}}, f.StartFilePath());

    int stage = 0;
    QString question;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // Each further tick rejects the innermost dialog, so Execute() returns and the test fails
      // instead of hanging.
      if (clock.elapsed() > 20000) {  // stuck: close whatever is open
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        return;
      }
      if (stage == 0 && modal == &dialog) {
        stage = 1;
        // Queued, because the click opens a nested modal loop: called directly, it would keep this
        // handler from returning and stop the polling.
        QMetaObject::invokeMethod(dialog.findChild<QPushButton*>("OKBtn"), "click", Qt::QueuedConnection);
      } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && stage == 1) {
        stage = 2;
        // Typed, as a user would: the dialog's list may still be loading.
        files->findChild<QLineEdit*>("fileNameEdit")->setText(existing);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
      } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && stage == 2) {
        stage = 3;
        question = box->text();
        box->button(QMessageBox::No)->click();
      } else if (files && stage == 3) {
        stage = 4;
        files->reject();
      }
    });
    poll.start(20);
    // True although nothing was saved: OK closes the editor even when its save dialog is
    // cancelled.
    QVERIFY(dialog.Execute());
    poll.stop();
    QCOMPARE(stage, 4);
    QVERIFY2(question.contains("old.velm"), qPrintable(question));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
  }
};

VELMORA_QTEST("EditorHookTest", EditorHookTest);

}  // namespace velmora::test

#include "EditorHookTest.moc"

