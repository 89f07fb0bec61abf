// A file that does not look like a taon document (a picture renamed x.velm)
// replaces the state only when the user says so: File > Open, View > Show
// Images > Taons and a document named on the command line ask first,
// default No; at start-up the start file's such file stands refused as a
// missing document would, and Save asks for a name rather than write over
// it. A refused file never becomes the start file.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "QtTests.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;
using Kind = ScriptedDialogs::Kind;

class NotADocumentTest : public QObject {
  Q_OBJECT

  // A picture renamed x.velm: 46 KB that begin as a PNG does.
  static std::string Picture(AppFixture& f) {
    std::string bytes(46 * 1024, 'Z');
    bytes.replace(0, 8, "\x89PNG\r\n\x1A\n", 8);
    const std::string path = f.Path("x.velm");
    f.WriteText(path, bytes);
    return path;
  }

  static QString Question() {
    return QStringLiteral("\"x.velm\" does not look like a taon document.\nOpen it anyway?");
  }

  static std::vector<QString> Asked(AppFixture& f) { return f.dialogs().Texts(Kind::ConfirmDefaultNo); }

 private slots:
  void openAsksAndNoChangesNothing() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("doc.velm"), test::RestingTaons(5, 0.5L));
    f.WriteStartFile(doc);
    TMainForm& form = f.Start();
    const std::string picture = Picture(f);
    const std::string pictureBytes = f.ReadText(picture);

    f.dialogs().AnswerOpen(picture);
    f.dialogs().AnswerConfirm(false);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(Asked(f), std::vector<QString>{Question()});
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.state().FileName, doc);
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(doc));
    QCOMPARE(f.ReadText(f.StartFile()), doc);
    QVERIFY(f.state().taons.IsPresent(5) && !f.state().taons.IsPresent(6));
    // Save still writes the document shown, and the picture stays.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.ReadText(picture), pictureBytes);

    // Yes opens it, as any document.
    f.dialogs().AnswerOpen(picture);
    f.dialogs().AnswerConfirm(true);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(Asked(f).size(), std::size_t{2});
    QCOMPARE(f.state().FileName, picture);
    QCOMPARE(f.ReadText(f.StartFile()), picture);
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  // The start file names the picture: the easy square, no question, and
  // Save asks for a name; the picture is never written over.
  void atStartUpItLoadsAsAMissingDocumentAndSaveAsksForAName() {
    AppFixture f;
    const std::string picture = Picture(f);
    const std::string pictureBytes = f.ReadText(picture);
    f.WriteStartFile(picture);
    TMainForm& form = f.Start();
    QVERIFY(f.dialogs().shown().empty());
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QStringLiteral("The easy square"));
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.state().taons.IsPresent(4) && !f.state().taons.IsPresent(5));
    QCOMPARE(form.Listing()->CellText(0, 1), QStringLiteral("X"));

    // Save is Save As here: cancelled, nothing is written.
    f.dialogs().AnswerSave(std::nullopt);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs().Texts(Kind::Save).size(), std::size_t{1});
    QCOMPARE(f.ReadText(picture), pictureBytes);
    // A paint takes FileName from the start file again: still no write.
    test::Expose(form);
    f.dialogs().AnswerSave(f.Path("square.velm"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.ReadText(picture), pictureBytes);
    QCOMPARE(f.ReadText(f.Path("square.velm")).size(), std::size_t{3784});
    QCOMPARE(f.ReadText(f.StartFile()), f.Path("square.velm"));
    // From now on Save writes the new document without asking.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs().Texts(Kind::Save).size(), std::size_t{2});
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  void taonsAsksAndNoShowsTheEasySquare() {
    AppFixture f;
    const std::string picture = Picture(f);
    const std::string pictureBytes = f.ReadText(picture);
    f.WriteStartFile(picture);
    TMainForm& form = f.Start();
    f.Find<QAction>("Spiral1")->trigger();
    f.dialogs().AnswerConfirm(false);
    f.Find<QAction>("Daons1")->trigger();
    QCOMPARE(Asked(f), std::vector<QString>{Question()});
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.state().taons.IsPresent(4) && !f.state().taons.IsPresent(5));
    f.dialogs().AnswerSave(std::nullopt);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.ReadText(picture), pictureBytes);
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  // Named on the command line and refused: the last document loads, and the
  // start file keeps naming it.
  void aRefusedCommandLineFileLeavesTheLastDocument() {
    AppFixture f;
    const std::string last = f.WriteDocument(f.Path("last.velm"), test::RestingTaons(7, 0.5L));
    f.WriteStartFile(last);
    const std::string picture = Picture(f);
    f.dialogs().AnswerConfirm(false);
    f.Start(Edition::Velmora2010B, true, picture);
    QCOMPARE(Asked(f), std::vector<QString>{Question()});
    QCOMPARE(f.state().FileName, last);
    QCOMPARE(f.ReadText(f.StartFile()), last);
    QVERIFY(f.state().taons.IsPresent(7) && !f.state().taons.IsPresent(8));
    QVERIFY(f.Errors().isEmpty());
  }
};

}  // namespace velmora

VELMORA_QTEST("NotADocumentTest", velmora::NotADocumentTest);
#include "NotADocumentTest.moc"
