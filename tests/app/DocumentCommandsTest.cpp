// The document commands through the dialog interface: Open, Save, Save As,
// New with the editor's answer, and the comment question.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "AppFixture.h"
#include "QtTests.h"
#include "documents/CommentPath.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;
using Kind = ScriptedDialogs::Kind;

namespace {

// An editor that answers OK after setting FileName, as the editor's OK with
// a confirmed save does.
// An editor that closes with Cancel at once.
class CancelEditor : public TaonEditor {
 public:
  // False is the Cancel answer; state is left untouched, so New has nothing to take over.
  bool Execute() override { return false; }
};

// Execute puts the given path into FileName and marks taon 9 present, which gives the test a
// document name and a listing row to look for. It keeps a reference to the AppState, which must
// outlive the editor.
class OkEditor : public TaonEditor {
 public:
  OkEditor(AppState& state, std::string path) : state_(state), path_(std::move(path)) {}
  bool Execute() override {
    state_.FileName = path_;
    state_.taons.Present[9] = 1;
    return true;
  }

 private:
  AppState& state_;
  std::string path_;
};

}  // namespace

// Each test builds its own AppFixture, queues the answers the dialogs will give, starts the window
// and triggers a command by key or action. Answers must be queued before the command that asks for
// them. Results are then read from three places that have to agree: the shared AppState, the
// widgets and the files on disk. Tests of refused or cancelled commands compare a WindowDocument
// taken before with one taken after.
class DocumentCommandsTest : public QObject {
  Q_OBJECT

  struct WindowDocument {
    bool pictureMode, goEnabled;
    std::string fileName;
    QString shownName;
    bool operator==(const WindowDocument&) const = default;
  };
  // Takes the mode and file name from the state but the Go button and the shown name from the
  // widgets, so one comparison also catches a window that has drifted from its state.
  static WindowDocument DocumentOf(AppFixture& f) {
    return {f.state().PictureMode, f.Find<QPushButton>("Go")->isEnabled(), f.state().FileName,
            f.Find<QLineEdit>("FName")->text()};
  }

  // Moves the focus into the comment memo and out again.
  static void VisitComment(AppFixture& f) {
    // The page has to be current first, since a widget on a hidden page cannot take the focus at
    // once, and without focus there is no leaving the memo.
    f.Find<QTabWidget>("PageControl")->setCurrentIndex(1);
    f.Find<QPlainTextEdit>("Comment")->setFocus();
    f.Find<QLineEdit>("EditA1")->setFocus();
  }

  // Focus changes reach widgets only in the active window, so tests that rely on leaving the memo
  // call this first.
  static void Activate(TMainForm& form) {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }

 private slots:
  void openLoadsTheDocumentItsCommentAndRemembersIt() {
    AppFixture f;
    TMainForm& form = f.Start();
    TaonState doc = test::RestingTaons(12, 0.5L);
    const std::string path = f.WriteDocument(f.Path("cube.velm"), doc);
    // The comment name keeps a dot before its own extension: cube.velm goes with "cube..txt".
    f.WriteText(f.Path("cube..txt"), "about the cube");
    // A count other than zero, so that the 0 expected below proves that Open reset it.
    f.state().taons.StepCount = 17;
    f.dialogs().AnswerOpen(path);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(f.dialogs().unexpected(), 0);
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(DocumentOf(f), (WindowDocument{false, true, path, QString::fromStdString(path)}));
    QCOMPARE(f.ReadText(f.StartFile()), path);
    QCOMPARE(f.state().StartFileText, path);
    QCOMPARE(f.state().taons.StepCount, 0);
    QCOMPARE(f.Find<QLabel>("LTime")->text(), QStringLiteral("0"));
    QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("0.5"));
    QVERIFY(f.state().taons.IsPresent(12) && !f.state().taons.IsPresent(13));
    // The working copy must match the coordinate in the file bit for bit, not just when rounded
    // for display.
    QVERIFY(SameBits(f.state().taons.NextX[12], doc.CoordX[12]));
    QCOMPARE(form.Listing()->CellText(12, 2), QStringLiteral("0.15"));
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("about the cube"));
  }

  // Qt Test runs this before the test of the same name and then repeats that test once for each
  // row.
  void aFailedOpenLeavesTheWindowOnItsDocument_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "File not found";
    QTest::newRow("short") << "short" << "Read beyond end of file";
  }
  void aFailedOpenLeavesTheWindowOnItsDocument() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    AppFixture f;
    const std::string first = f.WriteDocument(f.Path("first.velm"), test::RestingTaons(3, 0));
    f.WriteStartFile(first);
    TMainForm& form = f.Start();
    const WindowDocument before = DocumentOf(f);
    const std::string chosen = f.Path("other.velm");
    // 100 bytes are far fewer than the 3784 of a saved document, so reading runs out early. In the
    // "missing" row the file is never created.
    if (kind == "short") f.WriteText(chosen, std::string(100, '\1'));
    f.dialogs().AnswerOpen(chosen);
    f.Find<QAction>("Open1")->trigger();
    QCOMPARE(f.Errors(), QStringList{message + "\n" + QString::fromStdString(chosen)});
    QCOMPARE(DocumentOf(f), before);
    QCOMPARE(f.ReadText(f.StartFile()), first);
    QVERIFY(f.state().taons.IsPresent(3) && !f.state().taons.IsPresent(4));
    // So Save still writes the document the window shows, not the chosen file.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // Save must neither create the missing file nor touch the short one; a Save aimed there would
    // leave 3784 bytes instead of 100.
    QCOMPARE(f.Exists(chosen), kind == "short");
    if (kind == "short") QCOMPARE(f.ReadText(chosen).size(), std::size_t{100});
  }

  // The start file cannot take the chosen path: the document is read but not
  // loaded, and nothing may later point Save at the chosen file.
  void anOpenThatCannotRecordTheStartFileLeavesSaveOnTheOldDocument() {
    AppFixture f;
    const std::string first = f.WriteDocument(f.Path("first.velm"), test::RestingTaons(3, 0));
    f.WriteStartFile(first);
    TMainForm& form = f.Start();
    const WindowDocument before = DocumentOf(f);
    const std::string chosen = f.WriteDocument(f.Path("other.velm"), test::RestingTaons(7, 0.25L));
    const std::string chosenBytes = f.ReadText(chosen);
    // With a folder under the start file's name, writing that file fails whatever rights the test
    // runs with, while the chosen document itself stays readable.
    QVERIFY(QFile::remove(QString::fromStdString(f.StartFile())));
    QVERIFY(QDir().mkdir(QString::fromStdString(f.StartFile())));  // a folder in its place

    f.dialogs().AnswerOpen(chosen);
    f.Find<QAction>("Open1")->trigger();
    QCOMPARE(f.Errors(), QStringList{"File access denied\n" + QString::fromStdString(f.StartFile())});
    QCOMPARE(DocumentOf(f), before);
    QCOMPARE(f.state().StartFileText, first);
    test::Expose(form);  // a paint in scene mode takes FileName from StartFileText
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // The two documents hold 7 and 3 taons, so a Save to the wrong path would change these bytes.
    QCOMPARE(f.ReadText(chosen), chosenBytes);
    QCOMPARE(f.ReadText(first).size(), std::size_t{3784});
  }

  void openWithoutCommentFileKeepsTheMemo() {
    AppFixture f;
    f.Start();
    // No "bare..txt" is written, so Open finds no comment to load and this text must survive.
    f.Find<QPlainTextEdit>("Comment")->setPlainText(QStringLiteral("the previous comment"));
    f.dialogs().AnswerOpen(f.WriteDocument(f.Path("bare.velm"), test::RestingTaons(2, 0)));
    f.Find<QAction>("Open1")->trigger();
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("the previous comment"));
  }

  void cancelledDialogsChangeNothing() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("keep.velm"), test::RestingTaons(3, 0));
    // Starting on a document matters: in picture mode Save As shows no dialog, and there would be
    // nothing to cancel.
    f.WriteStartFile(doc);
    f.Start();
    const WindowDocument before = DocumentOf(f);
    f.dialogs().AnswerOpen(std::nullopt);
    f.dialogs().AnswerSave(std::nullopt);
    f.Find<QAction>("Open1")->trigger();
    f.Find<QAction>("Saveas1")->trigger();
    QCOMPARE(f.dialogs().unexpected(), 0);
    QCOMPARE(DocumentOf(f), before);
    QCOMPARE(f.ReadText(f.StartFile()), doc);
  }

  void saveRewritesTheCurrentDocumentOnly() {
    AppFixture f;
    const std::string doc = f.Path("cube.velm");
    f.WriteText(doc, std::string(4000, '\0'));  // longer than one record
    TMainForm& form = f.Start();
    // Longer than one record, it does not look like a document: opened anyway.
    f.dialogs().AnswerOpen(doc);
    // The yes is for the question that Open asks about a file of the wrong length.
    f.dialogs().AnswerConfirm(true);
    QTest::keyClick(&form, Qt::Key_F3);
    // Forgets the Open and its question, so that the check for no dialogs at the end concerns Save
    // alone.
    f.dialogs().ClearShown();
    f.state().taons.CoordX[1] = 42;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // The file shrinks from 4000 to 3784 bytes: Save replaces the whole file and leaves no old
    // tail behind the record.
    QCOMPARE(f.ReadText(doc).size(), std::size_t{3784});
    QCOMPARE(f.ReadText(f.StartFile()), doc);
    QVERIFY(!f.Exists(f.Path("cube..txt")));
    QVERIFY(f.dialogs().shown().empty());
  }

  void saveAsWritesTheChosenPathWithItsExtensionAndRemembersIt() {
    AppFixture f;
    f.WriteStartFile(f.WriteDocument(f.Path("a.velm"), test::RestingTaons(5, 0)));
    f.Start();
    // Given without an extension, so the file has to appear as copy.velm.
    f.dialogs().AnswerSave(f.Path("copy"));
    f.Find<QAction>("Saveas1")->trigger();
    const std::string chosen = f.Path("copy.velm");
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.ReadText(chosen).size(), std::size_t{3784});
    QCOMPARE(f.ReadText(f.StartFile()), chosen);
    QCOMPARE(f.state().FileName, chosen);
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(chosen));
    // Save As writes the document only; no comment file appears beside it.
    QVERIFY(!f.Exists(CommentPathFor(chosen)));
    // Round trip: the saved document opens into the same taons.
    const TaonState saved = f.state().taons;
    // The taons are copied before reopening, because Open overwrites the state they are compared
    // with.
    f.dialogs().AnswerOpen(chosen);
    f.Find<QAction>("Open1")->trigger();
    QVERIFY(IdenticalBits(f.state().taons, saved));
  }

  // The file dialogs open in the current document's folder; with no
  // document file (the picture) as before, at the last choice.
  void fileDialogsOpenInTheDocumentsFolder() {
    AppFixture f;
    QVERIFY(QDir().mkpath(QString::fromStdString(f.Path("work"))));
    const std::string doc = f.WriteDocument(f.Path("work/cube.velm"), test::RestingTaons(3, 0));
    f.WriteStartFile(doc);
    TMainForm& form = f.Start();
    f.dialogs().AnswerOpen(std::nullopt);
    // Two save answers are queued, one for Save As and one for Export Listing, which both ask
    // through the save dialog.
    f.dialogs().AnswerSave(std::nullopt);
    f.dialogs().AnswerSave(std::nullopt);
    QTest::keyClick(&form, Qt::Key_F3);
    f.Find<QAction>("Saveas1")->trigger();
    f.Find<QAction>("ExportListing1")->trigger();
    // The expected folder text ends in a slash.
    const QString folder = QString::fromStdString(f.Path("work/"));
    QCOMPARE(f.dialogs().Texts(Kind::Open), std::vector<QString>{folder});
    QCOMPARE(f.dialogs().Texts(Kind::Save), (std::vector<QString>{folder, folder}));
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  void inPictureModeSaveAndSaveAsDoNothing() {
    AppFixture f;
    // No start file is written, so the window comes up in picture mode.
    TMainForm& form = f.Start();
    QVERIFY(f.state().PictureMode);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    f.Find<QAction>("Saveas1")->trigger();
    QVERIFY(f.dialogs().shown().empty());
    QVERIFY(!f.Exists(f.Path("DazizeVudize")));
  }

  void newFollowsTheEditorsAnswer() {
    AppFixture f;
    TMainForm& form = f.Start();
    // The editor answers Cancel: nothing happens.
    form.SetEditor(std::make_unique<CancelEditor>());
    QTest::keyClick(&form, Qt::Key_F2);
    QVERIFY(f.state().PictureMode);
    const std::string path = f.Path("made.velm");
    form.SetEditor(std::make_unique<OkEditor>(f.state(), path));
    // Set after the cancelled New, so the 0 below can come only from the accepted one.
    f.state().taons.StepCount = 9;
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(DocumentOf(f), (WindowDocument{false, true, path, QString::fromStdString(path)}));
    QCOMPARE(f.state().taons.StepCount, 0);
    // Taon 9 is the one OkEditor marked present.
    QCOMPARE(form.Listing()->CellText(9, 1), QStringLiteral("0"));
  }

  void leavingAChangedCommentAsksAndSavesOnYes() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("cube.velm"), test::RestingTaons(2, 0));
    f.WriteText(CommentPathFor(doc), "loaded");
    f.WriteStartFile(doc);
    TMainForm& form = f.Start();
    Activate(form);
    // The load counted as a change: leaving the memo asks.
    f.dialogs().AnswerConfirm(false);
    VisitComment(f);
    QCOMPARE(f.dialogs().Texts(Kind::Confirm),
             std::vector<QString>{QStringLiteral("The text was changed. Save now?")});
    QCOMPARE(f.dialogs().shown().back().title, QStringLiteral("Confirm"));
    // Answering No drops the changed mark as well, though nothing was saved; otherwise the next
    // visit would ask again.
    QVERIFY(!f.state().CommentChanged);
    // No cleared it: no question without a change.
    VisitComment(f);
    QCOMPARE(f.dialogs().Texts(Kind::Confirm).size(), std::size_t{1});
    // Typing changes it; Yes saves the memo beside FileName.
    f.Find<QPlainTextEdit>("Comment")->setFocus();
    // The cursor stands at the start of the loaded text, so the typed mark comes first and the
    // file ends up as "!loaded".
    QTest::keyClicks(f.Find<QPlainTextEdit>("Comment"), "!");
    f.dialogs().AnswerConfirm(true);
    f.Find<QLineEdit>("EditA1")->setFocus();
    QCOMPARE(f.dialogs().Texts(Kind::Confirm).size(), std::size_t{2});
    QCOMPARE(f.ReadText(f.Path("cube..txt")), std::string("!loaded"));
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  // A comment that is no UTF-8 shows its characters and saves its own bytes.
  void aLatin1CommentKeepsItsBytes() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("cafe.velm"), test::RestingTaons(2, 0));
    // E9 and EF are single Latin-1 bytes, not valid UTF-8 here, and the line ends in CR LF. The
    // memo shows a plain newline, yet saving must bring back both the bytes and the CR.
    f.WriteText(CommentPathFor(doc), "caf\xE9\r\nna\xEFve");
    f.WriteStartFile(doc);
    TMainForm& form = f.Start();
    Activate(form);
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("caf\u00E9\nna\u00EFve"));
    f.dialogs().AnswerConfirm(true);
    // No typing is needed: the load itself counts as a change, so leaving the memo asks and the
    // queued yes saves.
    VisitComment(f);
    QCOMPARE(f.dialogs().Texts(Kind::Confirm).size(), std::size_t{1});
    QCOMPARE(f.ReadText(CommentPathFor(doc)), std::string("caf\xE9\r\nna\xEFve"));
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  void reloadingTheSameCommentIsNoChange() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("same.velm"), test::RestingTaons(2, 0));
    // Unlike "loaded" in the earlier test, this text must leave CommentChanged false after the
    // load.
    f.WriteText(CommentPathFor(doc), "No Comment");
    f.WriteStartFile(doc);
    f.Start();
    QVERIFY(!f.state().CommentChanged);
  }
};

}  // namespace velmora

// The class has Q_OBJECT in a source file, so the moc output is included right after this
// registration.
VELMORA_QTEST("DocumentCommandsTest", velmora::DocumentCommandsTest);
#include "DocumentCommandsTest.moc"
