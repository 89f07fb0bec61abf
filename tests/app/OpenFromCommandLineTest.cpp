// A document named on the command line (a double-click on a document) is
// opened as File > Open would, in place of the load of the last document.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "QtTests.h"
#include "documents/CommentPath.h"

namespace velmora {

using test::AppFixture;

class OpenFromCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void theNamedDocumentReplacesTheLastOne() {
    AppFixture f;
    const std::string last = f.WriteDocument(f.Path("last.velm"), test::RestingTaons(60, 0.5L));
    f.WriteText(CommentPathFor(last), "the last one");
    f.WriteStartFile(last);
    TaonState doc = test::RestingTaons(20, 0.01L);
    doc.CoordX[3] = 0.375L;
    const std::string named = f.WriteDocument(f.Path("named.velm"), doc);
    f.WriteText(CommentPathFor(named), "what to watch\r\nand what to try");

    f.Start(Edition::Velmora2010B, true, named);
    QVERIFY(f.Errors().isEmpty());
    // The start file now names the opened document.
    QCOMPARE(f.ReadText(f.StartFile()), named);
    QCOMPARE(f.state().StartFileText, named);
    QCOMPARE(f.state().FileName, named);
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.Find<QPushButton>("Go")->isEnabled());
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(named));
    QCOMPARE(f.state().taons.CoordX[3], 0.375L);
    QCOMPARE(f.state().taons.DisplayX[3], 0.375L);
    QVERIFY(f.state().taons.IsPresent(20));
    QVERIFY(!f.state().taons.IsPresent(21));
    QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("0.01"));
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(),
             QStringLiteral("what to watch\nand what to try"));
  }

  void withoutACommentFileTheMemoKeepsItsText() {
    AppFixture f;
    const std::string named = f.WriteDocument(f.Path("bare.velm"), test::RestingTaons(60, 0.01L));
    f.Start(Edition::Velmora2010, true, named);
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("No Comment"));
    QCOMPARE(f.ReadText(f.StartFile()), named);
  }

  // A document that cannot be read is reported as Open reports it; the
  // window then starts with the last document, and the start file still
  // names it.
  void aFailedOpenIsShownAndTheLastDocumentLoads() {
    AppFixture f;
    const std::string last = f.WriteDocument(f.Path("last.velm"), test::RestingTaons(40, 0.5L));
    f.WriteStartFile(last);
    const std::string shortDoc = f.Path("short.velm");
    f.WriteText(shortDoc, std::string(100, '\0'));

    for (const auto& [path, message] : {std::pair{f.Path("gone.velm"), "File not found"},
                                        std::pair{shortDoc, "Read beyond end of file"}}) {
      f.dialogs().ClearShown();
      f.Start(Edition::Velmora2010B, true, path);
      QCOMPARE(f.Errors(), QStringList{QString::fromLatin1(message) + "\n" + QString::fromStdString(path)});
      QCOMPARE(f.ReadText(f.StartFile()), last);
      QCOMPARE(f.state().FileName, last);
      QVERIFY(f.state().taons.IsPresent(40));
      QVERIFY(!f.state().taons.IsPresent(41));
      QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("0.5"));
    }
  }
};

}  // namespace velmora

VELMORA_QTEST("OpenFromCommandLineTest", velmora::OpenFromCommandLineTest);
#include "OpenFromCommandLineTest.moc"
