// The dialog interface, the error guard and the numeric key filter.

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QGuiApplication>
#include <QLineEdit>

#include "AppFixture.h"

#include "QtTests.h"
#include "appkit/AppState.h"
#include "appkit/DialogStart.h"
#include "appkit/Dialogs.h"
#include "appkit/ErrorGuard.h"
#include "appkit/NumericKeyFilter.h"
#include "ScriptedDialogs.h"
#include "documents/IoError.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"

namespace velmora {

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("bare name") << "/d/cube" << "/d/cube.velm";
    QTest::newRow("own extension") << "/d/cube.velm" << "/d/cube.velm";
    QTest::newRow("other extension") << "/d/cube.dat" << "/d/cube.dat";
    QTest::newRow("trailing dot") << "/d/cube." << "/d/cube.velm";
    QTest::newRow("dot in folder only") << "/d.x/cube" << "/d.x/cube.velm";
  }
  void defaultExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QCOMPARE(QString::fromStdString(WithDefaultExtension(typed.toStdString())), chosen);
  }

  void guardShowsEachErrorKindWithItsMessage() {
    ScriptedDialogs dialogs("Velmora2010");
    const ErrorGuard guard(dialogs, nullptr);
    bool after = false;
    QVERIFY(!guard.Run([] { throw FloatingPointFault(kZeroDivideText); }));
    QVERIFY(!guard.Run([] { TextToFloat("1,5", '.'); }));
    QVERIFY(!guard.Run([&] {
      throw IoError(IoCode::FileNotFound);
      after = true;
    }));
    QVERIFY(!guard.Run([] { throw IoError(IoCode::AccessDenied, "/home/u/r\xC3\xA9sum\xC3\xA9.velm", 13); }));
    QVERIFY(guard.Run([&] { after = true; }));
    QVERIFY(after);
    const auto& shown = dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{4});
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero"));
    QCOMPARE(shown[1].text, QStringLiteral("'1,5' is not a valid floating point value"));
    QCOMPARE(shown[2].text, QStringLiteral("File not found"));
    // A file error names its file on a second line.
    QCOMPARE(shown[3].text, QString::fromUtf8("File access denied\n/home/u/r\u00E9sum\u00E9.velm"));
    for (const auto& s : shown) QCOMPARE(s.title, QStringLiteral("Velmora2010"));
  }

  // Whatever faults while an error box shows (the paints and timers of its
  // own event loop) raises no second box; once it is closed, the next error
  // shows again.
  void aBoxShowingStandsForTheErrorsOfItsOwnEventLoop() {
    ScriptedDialogs dialogs;
    const ErrorGuard guard(dialogs, nullptr);
    int nestedRuns = 0;
    dialogs.WhileErrorShown([&] {
      QVERIFY(ErrorGuard::BoxShowing());
      ++nestedRuns;
      QVERIFY(!guard.Run([] { throw FloatingPointFault(kOverflowText); }));
      guard.Report(QStringLiteral("later"));
    });
    QVERIFY(!guard.Run([] { throw FloatingPointFault(kInvalidOperationText); }));
    QCOMPARE(nestedRuns, 1);
    QVERIFY(!ErrorGuard::BoxShowing());
    QCOMPARE(dialogs.Texts(ScriptedDialogs::Kind::Error),
             std::vector<QString>{QString::fromLatin1(kInvalidOperationText)});
    dialogs.WhileErrorShown({});
    QVERIFY(!guard.Run([] { throw FloatingPointFault(kZeroDivideText); }));
    QCOMPARE(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), std::size_t{2});
  }

  // The question whose Yes takes a risk has No as its default: Enter says No.
  void aQuestionWithDefaultNoAnswersNoToEnter() {
    QtDialogs dialogs(QStringLiteral("Velmora2010B"));
    QString text;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      timer.stop();
      text = box->text();
      QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer.start(10);
    QVERIFY(!ConfirmOpenAnyway(dialogs, nullptr, "/pictures/x.velm"));
    QCOMPARE(text, QStringLiteral("\"x.velm\" does not look like a taon document.\nOpen it anyway?"));
  }

  // Where a file dialog opens: the current document's folder, with the last
  // choice's name when that file is there; without a document file on disk,
  // the last choice as before.
  void fileDialogsStartInTheCurrentDocumentsFolder() {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string doc = folder + "/cube.velm", other = folder + "/other.velm";
    for (const std::string& path : {doc, other}) {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    AppState state(Edition::Velmora2010B);
    state.FileName = doc;
    QCOMPARE(DialogStart(state, ""), folder + "/");
    QCOMPARE(DialogStart(state, "/elsewhere/other.velm"), other);
    QCOMPARE(DialogStart(state, "/elsewhere/gone.velm"), folder + "/");
    state.PictureMode = true;
    QCOMPARE(DialogStart(state, "/elsewhere/gone.velm"), std::string("/elsewhere/gone.velm"));
    state.PictureMode = false;
    state.FileName = folder + "/not-there.velm";
    QCOMPARE(DialogStart(state, ""), std::string());

    // A start path ending in '/' opens the dialog in that folder.
    QtDialogs dialogs(QStringLiteral("Velmora2010B"));
    QString shownFolder;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer.stop();
      shownFolder = dialog->directory().absolutePath();
      dialog->reject();
    });
    timer.start(10);
    QVERIFY(!dialogs.AskOpenPath(nullptr, folder + "/").has_value());
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
  }

  void guardedSlotsTakeOrDropSignalArguments() {
    ScriptedDialogs dialogs;
    const ErrorGuard guard(dialogs, nullptr);
    int got = -1;
    bool called = false;
    guard.Wrap([&](int v) { got = v; })(7);
    guard.Wrap([&] { called = true; })(true);
    QCOMPARE(got, 7);
    QVERIFY(called);
    QVERIFY(dialogs.shown().empty());
  }

  void scriptedAnswersAreTakenInOrderAndMissingOnesCounted() {
    ScriptedDialogs dialogs;
    dialogs.AnswerOpen(std::string("/x/a"));
    dialogs.AnswerOpen(std::nullopt);
    dialogs.AnswerConfirm(true);
    QCOMPARE(dialogs.AskOpenPath(nullptr, "").value(), std::string("/x/a.velm"));
    QVERIFY(!dialogs.AskOpenPath(nullptr, "").has_value());
    QCOMPARE(dialogs.unexpected(), 0);
    QVERIFY(dialogs.ConfirmYesNo(nullptr, "q"));
    QVERIFY(!dialogs.ConfirmYesNo(nullptr, "q"));  // no answer queued: No
    QVERIFY(!dialogs.AskSavePath(nullptr, "").has_value());
    QCOMPARE(dialogs.unexpected(), 2);
    QCOMPARE(dialogs.shown()[2].title, QStringLiteral("Confirm"));
  }

  void keyFilterPassesNumberCharactersOnly() {
    QLineEdit field;
    NumericKeyFilter::Attach(&field);
    QTest::keyClicks(&field, "1a,b-.x9 E");
    QCOMPARE(field.text(), QStringLiteral("1,-.9"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("1,-."));
  }

  // Cut, undo and redo type control characters, which the filter refuses:
  // neither the field nor the clipboard changes.
  void keyFilterRefusesTheEditingKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
  }
  void keyFilterRefusesTheEditingKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QLineEdit field;
    NumericKeyFilter::Attach(&field);
    QTest::keyClicks(&field, "12,5");
    QGuiApplication::clipboard()->setText(QStringLiteral("INF"));
    field.selectAll();
    QTest::keyClick(&field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field.text(), QStringLiteral("12,5"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("INF"));
    // Plain keys that type nothing still work.
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QStringLiteral("2,5"));
  }

  // Select all and copy change no text and pass; a paste by either key goes
  // in whole when every character of it would pass, and not at all otherwise.
  void keyFilterPassesTheClipboardKeys_data() {
    QTest::addColumn<int>("copyKey");
    QTest::addColumn<int>("pasteKey");
    QTest::addColumn<int>("pasteModifier");
    QTest::newRow("Ctrl+C, Ctrl+V") << int(Qt::Key_C) << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert, Shift+Insert") << int(Qt::Key_Insert) << int(Qt::Key_Insert)
                                               << int(Qt::ShiftModifier);
  }
  void keyFilterPassesTheClipboardKeys() {
    QFETCH(int, copyKey);
    QFETCH(int, pasteKey);
    QFETCH(int, pasteModifier);
    QLineEdit field;
    NumericKeyFilter::Attach(&field);
    QTest::keyClicks(&field, "12,5");
    QGuiApplication::clipboard()->setText(QStringLiteral("INF"));
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("12,5"));
    QTest::keyClick(&field, Qt::Key(copyKey), Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
    QCOMPARE(field.text(), QStringLiteral("12,5"));

    const auto paste = [&] { QTest::keyClick(&field, Qt::Key(pasteKey), Qt::KeyboardModifiers(pasteModifier)); };
    QGuiApplication::clipboard()->setText(QStringLiteral("42,5"));
    paste();  // over the selection
    QCOMPARE(field.text(), QStringLiteral("42,5"));
    field.setCursorPosition(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    paste();
    QCOMPARE(field.text(), QStringLiteral("-42,5"));
    for (const char* refused : {"INF", "4 2", "1E5", "/tmp/x.velm"}) {
      QGuiApplication::clipboard()->setText(QString::fromLatin1(refused));
      field.setCursorPosition(1);
      paste();
      QCOMPARE(field.text(), QStringLiteral("-42,5"));
    }
    field.selectAll();
    paste();  // a refused paste over a selection keeps the selection's text
    QCOMPARE(field.text(), QStringLiteral("-42,5"));
  }

  // Text by another route (context menu paste, a drop, a middle click) goes
  // in whole when every character would pass, and not at all otherwise.
  void keyFilterTakesOtherPastesWholeOrNotAtAll() {
    QLineEdit field;
    NumericKeyFilter::Attach(&field);
    QTest::keyClicks(&field, "15");
    field.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("/tmp/x.velm"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("15"));
    field.insert(QStringLiteral("INF"));
    QCOMPARE(field.text(), QStringLiteral("15"));
    QCOMPARE(field.cursorPosition(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral(",25-"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("1,25-5"));
    // Replacing a selection by refused text keeps the selection's text.
    field.selectAll();
    field.insert(QStringLiteral("1E5"));
    QCOMPARE(field.text(), QStringLiteral("1,25-5"));
    // Texts the program sets are not the user's input: they stay.
    field.setText(QStringLiteral("1E-5"));
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, "3");
    QCOMPARE(field.text(), QStringLiteral("1E-53"));
  }

  // The main window's EditDT is one of the filtered fields: a number pasted
  // by key goes in, other text stays out.
  void editDTTakesPastedNumbersOnly() {
    test::AppFixture f;
    f.Start();
    auto* dt = f.Find<QLineEdit>("EditDT");
    dt->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("0,25"));
    QTest::keyClick(dt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dt, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dt->text(), QStringLiteral("0,25"));
    QGuiApplication::clipboard()->setText(QStringLiteral("/home/user/doc.velm"));
    dt->setCursorPosition(0);
    QTest::keyClick(dt, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dt, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(dt->text(), QStringLiteral("0,25"));
  }
};

}  // namespace velmora

VELMORA_QTEST("DialogsTest", velmora::DialogsTest);
#include "DialogsTest.moc"
