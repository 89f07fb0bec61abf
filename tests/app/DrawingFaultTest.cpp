// A scene whose drawing faults (a coordinate of 1e30, INF or NaN): the fault
// is reported once, paints and the spin timer do not raise it again, and the
// window stays usable to leave the bad state.

#include <limits>

#include "AppFixture.h"
#include "QtTests.h"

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

  static std::string Document(AppFixture& f, const char* name, Extended x) {
    TaonState s = test::RestingTaons(8, 0.01L);
    s.CoordX[1] = x;
    s.SyncWorkingCopies(1);
    return f.WriteDocument(f.Path(name), s);
  }

 private slots:
  void aFaultIsReportedOnceAndTheWindowStaysUsable_data() {
    QTest::addColumn<double>("coordinate");
    QTest::newRow("1e30") << 1e30;
    QTest::newRow("INF") << std::numeric_limits<double>::infinity();
    QTest::newRow("NAN") << std::numeric_limits<double>::quiet_NaN();
  }
  void aFaultIsReportedOnceAndTheWindowStaysUsable() {
    QFETCH(double, coordinate);
    AppFixture f;
    f.WriteStartFile(Document(f, "bad.velm", coordinate));
    TMainForm& form = f.Start();
    QTest::qWait(20);
    QCOMPARE(f.Errors(), QStringList{"Invalid floating point operation"});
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

    // A change of the view runs the drawing again, which faults again.
    QTest::keyClick(&form, Qt::Key_Left, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(f.Errors().size(), 2);

    // File > Open (F3) leaves the bad state; Exit (Alt+X) closes.
    f.dialogs().AnswerOpen(Document(f, "good.velm", 0.25L));
    QTest::keyClick(&form, Qt::Key_F3);
    QTest::qWait(20);
    QCOMPARE(f.Errors().size(), 2);
    QVERIFY(!AllBlack(form.SceneImage()));
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!form.isVisible());
  }
};

}  // namespace velmora

VELMORA_QTEST("DrawingFaultTest", velmora::DrawingFaultTest);
#include "DrawingFaultTest.moc"
