// View > Show Images: "Spiral" and "Taons" in all their outcomes.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "AppFixture.h"
#include "QtTests.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;
using Kind = ScriptedDialogs::Kind;

// Starts the form on a document written to disk, triggers the two menu commands and compares the
// shared state, the widgets and the dialogs shown with what the document held. Each test has a
// fixture of its own and starts on a readable document; those about a bad start file spoil it only
// afterwards, so that the reload is tested and not the start-up. The Coord arrays carry the
// document's values and DisplayX what is drawn from them, so a picture may replace the second
// while the first must stay.
class FigureCommandsTest : public QObject {
  Q_OBJECT

  static TMainForm& StartOnDocument(AppFixture& f, const TaonState& doc) {
    // The document is written first because the start file has to name it before Start reads it.
    f.WriteStartFile(f.WriteDocument(f.Path("doc.velm"), doc));
    return f.Start();
  }

 private slots:
  void spiralShowsTheFreshPictureAndKeepsTheTaons() {
    AppFixture f;
    const TaonState doc = test::RestingTaons(60, 0.01L);
    StartOnDocument(f, doc);
    const QString name = f.Find<QLineEdit>("FName")->text();
    f.Find<QAction>("Spiral1")->trigger();
    QVERIFY(f.state().PictureMode);
    QVERIFY(!f.Find<QPushButton>("Go")->isEnabled());
    const TaonState& t = f.state().taons;
    QCOMPARE(t.DisplayX[2], 1.0L);
    QCOMPARE(t.DisplayX[20], 0.0L);
    // The picture goes into the display values only; the coordinates must still match the document
    // bit for bit.
    QVERIFY(SameBits(t.CoordX[20], doc.CoordX[20]));
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), name);
    // A turn in between is lost by the next Spiral.
    f.Find<QToolButton>("DaoPsi")->click();
    QVERIFY(t.DisplayX[2] != 1.0L);
    f.Find<QAction>("Spiral1")->trigger();
    QCOMPARE(t.DisplayX[2], 1.0L);
  }

  void taonsReloadsTheStartDocumentWithoutItsCommentOrFields() {
    AppFixture f;
    const TaonState doc = test::RestingTaons(6, 0.125L);
    TMainForm& form = StartOnDocument(f, doc);
    f.Find<QLineEdit>("EditDT")->setText(QStringLiteral("typed"));
    f.Find<QPlainTextEdit>("Comment")->setPlainText(QStringLiteral("memo"));
    f.state().taons.StepCount = 5;
    f.Find<QAction>("Spiral1")->trigger();
    // A marker: Spiral leaves CoordX as loaded, so without this change the comparison below would
    // pass even if F5 reloaded nothing.
    f.state().taons.CoordX[1] = 99;
    QTest::keyClick(&form, Qt::Key_F5);
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.Find<QPushButton>("Go")->isEnabled());
    QVERIFY(SameBits(f.state().taons.CoordX[1], doc.CoordX[1]));
    QVERIFY(SameBits(f.state().taons.DisplayX[1], doc.CoordX[1]));
    QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("typed"));
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("memo"));
    QCOMPARE(f.state().taons.StepCount, 5);
    // Row 0 holds the headings, so cell (1, 1) is the X of taon 1. It shows that the listing was
    // refilled too.
    QCOMPARE(form.Listing()->CellText(1, 1), QStringLiteral("-0.45"));
  }

  void taonsWithAnEmptyStartFileBuildsTheSquare() {
    AppFixture f;
    const TaonState doc = test::RestingTaons(60, 0);
    StartOnDocument(f, doc);
    // Emptied only after the start, so sixty taons are already loaded when the command finds no
    // document name.
    f.WriteStartFile("");
    f.Find<QAction>("Daons1")->trigger();
    const TaonState& t = f.state().taons;
    QCOMPARE(t.CoordX[1], 0.212L);
    QCOMPARE(t.VeloX[1], 0.0L);
    // The square is laid over the loaded taons without clearing them: taon 5 keeps its coordinate
    // and taon 60 stays present, while the display value of taon 5 becomes 0.
    QVERIFY(SameBits(t.CoordX[5], doc.CoordX[5]));
    QVERIFY(t.IsPresent(60));
    QCOMPARE(t.DisplayX[5], 0.0L);
    QCOMPARE(f.state().FileName, std::string("This is a stabil structur of taons"));
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QStringLiteral("This is a stabil structur of taons"));
  }

  void taonsWithAMissingDocumentBuildsTheSquareAndShowsThePath() {
    AppFixture f;
    StartOnDocument(f, test::RestingTaons(8, 0));
    const std::string gone = f.Path("gone.velm");
    f.WriteStartFile(gone);
    f.Find<QAction>("Daons1")->trigger();
    QCOMPARE(f.state().taons.CoordZ[1], -0.212L);
    // The field shows the path that could not be loaded, not the square's title as with an empty
    // start file.
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(gone));
    QVERIFY(f.dialogs().shown().empty());
  }

  void taonsWithoutStartFileOnlySaysSo() {
    AppFixture f;
    const TaonState doc = test::RestingTaons(8, 0);
    StartOnDocument(f, doc);
    // Enters picture mode first, so that the checks below prove the command leaves it even when
    // there is nothing to load.
    f.Find<QAction>("Spiral1")->trigger();
    QFile::remove(QString::fromStdString(f.StartFile()));
    f.Find<QAction>("Daons1")->trigger();
    QCOMPARE(f.dialogs().Texts(Kind::Inform), std::vector<QString>{"The start File not found."});
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.Find<QPushButton>("Go")->isEnabled());
    QVERIFY(SameBits(f.state().taons.CoordX[1], doc.CoordX[1]));
  }
};

}  // namespace velmora

VELMORA_QTEST("FigureCommandsTest", velmora::FigureCommandsTest);
#include "FigureCommandsTest.moc"
