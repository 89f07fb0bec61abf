// The listing grid's model: the cells FillListing writes, and a refresh
// that does not repaint more than once per screen frame.

#include <QSignalSpy>

#include "QtTests.h"
#include "simulation/TaonState.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/RepaintThrottle.h"

namespace velmora {

class ListingModelTest : public QObject {
  Q_OBJECT

  static TaonState Sample() {
    TaonState s;
    s.TaonCount = kMaxTaons;
    s.Present[1] = 1;
    s.CoordX[1] = 0.0001L;
    s.CoordY[1] = 0.00001L;
    s.CoordZ[1] = -2.5L;
    s.VeloX[1] = 1.0L / 3.0L;
    s.VeloY[1] = 1e15L;
    s.VeloZ[1] = 999999999999999.0L;
    s.CoordX[2] = 5;  // absent: never shown
    s.Present[3] = 2;  // any nonzero byte is present
    s.CoordX[3] = -std::numeric_limits<Extended>::infinity();
    s.CoordY[3] = std::numeric_limits<Extended>::quiet_NaN();
    return s;
  }

 private slots:
  void emptyUntilFilled() {
    ListingModel model;
    QCOMPARE(model.rowCount(), 60);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.CellText(0, 1), QString());
    QCOMPARE(model.CellText(1, 0), QString());
  }

  void coordinatesThenVelocities() {
    ListingModel model;
    const TaonState s = Sample();
    model.FillListing(s, false, '.');
    const QStringList row0 = {model.CellText(0, 0), model.CellText(0, 1), model.CellText(0, 2),
                              model.CellText(0, 3)};
    QCOMPARE(row0, (QStringList{"", "X", "Y", "Z"}));
    QCOMPARE(model.CellText(1, 0), QStringLiteral("1"));
    QCOMPARE(model.CellText(60, 0), QStringLiteral("60"));
    QCOMPARE(model.CellText(1, 1), QStringLiteral("0.0001"));
    QCOMPARE(model.CellText(1, 2), QStringLiteral("1E-5"));
    QCOMPARE(model.CellText(1, 3), QStringLiteral("-2.5"));
    // An absent taon keeps its number and shows three empty cells.
    QCOMPARE(model.CellText(2, 0), QStringLiteral("2"));
    QCOMPARE(model.CellText(2, 1), QString());
    QCOMPARE(model.CellText(3, 1), QStringLiteral("-INF"));
    QCOMPARE(model.CellText(3, 2), QStringLiteral("NAN"));
    // The view reads the same texts through the model interface.
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("1E-5"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("X"));
    QCOMPARE(model.headerData(4, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("5"));

    model.FillListing(s, true, ',');
    QCOMPARE(model.CellText(0, 1), QStringLiteral("u(x)"));
    QCOMPARE(model.CellText(0, 3), QStringLiteral("u(z)"));
    QCOMPARE(model.CellText(1, 1), QStringLiteral("0,333333333333333"));
    QCOMPARE(model.CellText(1, 2), QStringLiteral("1E15"));
    QCOMPARE(model.CellText(1, 3), QStringLiteral("999999999999999"));
  }

  void aRefillShowsTheNewState() {
    ListingModel model;
    TaonState s = Sample();
    model.FillListing(s, false, '.');
    QCOMPARE(model.CellText(1, 3), QStringLiteral("-2.5"));
    s.CoordZ[1] = 7;
    s.Present[3] = 0;
    model.FillListing(s, false, '.');
    QCOMPARE(model.CellText(1, 3), QStringLiteral("7"));
    QCOMPARE(model.CellText(3, 1), QString());
  }

  void manyFillsWithinAFrameRepaintOnceAndThenTheLast() {
    ListingModel model;
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    TaonState s = Sample();
    for (int k = 0; k < 50; ++k) {
      s.CoordZ[1] = k;
      model.FillListing(s, false, '.');
    }
    // The first fill repaints at once, the rest are held for the frame's end.
    QCOMPARE(changes.count(), 1);
    QTRY_COMPARE(changes.count(), 2);
    QCOMPARE(model.CellText(1, 3), QStringLiteral("49"));
    QCOMPARE(model.FillCount(), 50L);
  }

  // The frame comes from the screen's refresh rate, rounded up so that no
  // screen is asked for more frames than it shows.
  void oneFrameOfTheScreen_data() {
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("60 Hz") << 60.0 << 17;
    QTest::newRow("59.95 Hz") << 59.95 << 17;
    QTest::newRow("144 Hz") << 144.0 << 7;
    QTest::newRow("30 Hz") << 30.0 << 34;
    QTest::newRow("faster than a millisecond") << 5000.0 << 1;
    QTest::newRow("unknown") << 0.0 << RepaintThrottle::kFrameMilliseconds;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << RepaintThrottle::kFrameMilliseconds;
  }
  void oneFrameOfTheScreen() {
    QFETCH(double, hertz);
    QFETCH(int, milliseconds);
    QCOMPARE(RepaintThrottle::FrameMilliseconds(hertz), milliseconds);
  }
};

}  // namespace velmora

VELMORA_QTEST("ListingModelTest", velmora::ListingModelTest);
#include "ListingModelTest.moc"
