// A scene whose drawing faults (a coordinate of 1e30, INF or NaN): one error
// box per action, whatever paints and timer ticks follow or run inside the
// box; the box names the taon it cannot draw; the listing and the fields
// show the document named; and the window stays usable to leave the bad
// state.

#include <limits>

#include <QLineEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "QtTests.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;

class DrawingFaultTest : public QObject {
  Q_OBJECT

  static bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
  }

  // Eight taons at rest with dt = 0.01 (Dt of the document); taon 1 at x.
  static std::string Document(AppFixture& f, const char* name, Extended x, Extended dt = 0.01L) {
    TaonState s = test::RestingTaons(8, dt);
    s.CoordX[1] = x;
    s.SyncWorkingCopies(1);
    return f.WriteDocument(f.Path(name), s);
  }

  // File > Open of the document, answering Yes to the question that a file
  // holding no number asks.
  static void Open(AppFixture& f, TMainForm& form, const std::string& path, bool asks) {
    f.dialogs().AnswerOpen(path);
    if (asks) f.dialogs().AnswerConfirm(true);
    QTest::keyClick(&form, Qt::Key_F3);
    QTest::qWait(20);
  }

  // While a box shows, the window is uncovered and its timer runs, as under
  // a window manager.
  static void PaintWhileBoxesShow(AppFixture& f, TMainForm& form) {
    f.dialogs().WhileErrorShown([&form] {
      test::Expose(form);
      QTest::qWait(20);
      test::Expose(form);
      QTest::qWait(20);
    });
  }

 private slots:
  void aFaultIsReportedOnceAndTheWindowStaysUsable_data() {
    QTest::addColumn<double>("coordinate");
    QTest::addColumn<QString>("message");
    const QString text = "Invalid floating point operation\nTaon 1 at (%1, -0.45, -0.45) cannot be drawn.";
    QTest::newRow("1e30") << 1e30 << text.arg("1E30");
    QTest::newRow("INF") << std::numeric_limits<double>::infinity() << text.arg("INF");
    QTest::newRow("NAN") << std::numeric_limits<double>::quiet_NaN() << text.arg("NAN");
  }
  void aFaultIsReportedOnceAndTheWindowStaysUsable() {
    QFETCH(double, coordinate);
    QFETCH(QString, message);
    AppFixture f;
    TMainForm& form = f.Start();
    PaintWhileBoxesShow(f, form);
    Open(f, form, Document(f, "bad.velm", coordinate), !std::isfinite(coordinate));
    QCOMPARE(f.Errors(), QStringList{message});
    QVERIFY(AllBlack(form.SceneImage()));

    // Uncovering the window again and again, and the spin timer, draw
    // nothing new and raise nothing.
    for (int i = 0; i < 5; ++i) {
      test::Expose(form);
      QTest::qWait(5);
    }
    QTest::keyClick(&form, Qt::Key_F6);  // ShowSpin
    QTest::qWait(700);
    QCOMPARE(f.Errors().size(), 1);
    QVERIFY(AllBlack(form.SceneImage()));

    // A change of the view runs the drawing again, which faults again: one
    // box per action.
    QTest::keyClick(&form, Qt::Key_Left, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(f.Errors().size(), 2);

    // File > Open (F3) leaves the bad state; Exit (Alt+X) closes.
    Open(f, form, Document(f, "good.velm", 0.25L), false);
    QCOMPARE(f.Errors().size(), 2);
    QVERIFY(!AllBlack(form.SceneImage()));
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!form.isVisible());
  }

  // The actions the far-away taon floods with boxes: each shows one, also
  // while the window is uncovered and redrawn under the box.
  void eachActionShowsOneBox_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F7 Show Numbers of Points") << int(Qt::Key_F7);
    QTest::newRow("F8 Move to center") << int(Qt::Key_F8);
    QTest::newRow("Return: Go") << int(Qt::Key_Return);
    QTest::newRow("F3 Open") << int(Qt::Key_F3);
  }
  void eachActionShowsOneBox() {
    QFETCH(int, key);
    AppFixture f;
    const std::string bad = Document(f, "bad.velm", 1e30L);
    f.WriteStartFile(key == Qt::Key_F3 ? Document(f, "good.velm", 0.25L) : bad);
    TMainForm& form = f.Start();
    QTest::qWait(20);
    f.dialogs().ClearShown();
    PaintWhileBoxesShow(f, form);
    if (key == Qt::Key_F3) f.dialogs().AnswerOpen(bad);
    QTest::keyClick(&form, Qt::Key(key));
    QTest::qWait(50);
    for (int i = 0; i < 3; ++i) {
      test::Expose(form);
      QTest::qWait(5);
    }
    QCOMPARE(f.Errors().size(), 1);
    // A step of Go moves the taons a little: only taon 1's x is sure.
    QVERIFY(f.Errors()[0].startsWith("Invalid floating point operation\nTaon 1 at (1E30, "));
    QVERIFY(!form.Running());
  }

  // Open fills the listing and the fields before it draws: a scene that
  // cannot be drawn still leaves them on the document named.
  void openShowsTheDocumentNamedEvenWhenItCannotBeDrawn() {
    AppFixture f;
    f.WriteStartFile(Document(f, "good.velm", 0.25L));
    TMainForm& form = f.Start();
    const std::string bad = Document(f, "bad.velm", 1e30L, 0.125L);
    Open(f, form, bad, false);
    QCOMPARE(f.Errors().size(), 1);
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(bad));
    QCOMPARE(form.Listing()->CellText(1, 1), QStringLiteral("1E30"));
    QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("0.125"));
  }
};

}  // namespace velmora

VELMORA_QTEST("DrawingFaultTest", velmora::DrawingFaultTest);
#include "DrawingFaultTest.moc"
