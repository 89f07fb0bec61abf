// The four distance calculators: they read the grid's texts, so the heads,
// empty rows and the grid's own index rule decide their failures.

#include "EditorFixture.h"

namespace velmora::test {

// Drives the calculators through the editor's own fields and buttons. Qt Test runs calculate()
// once for each row of calculate_data; the other slots are tests of their own. The numbers typed
// into the two parts act as grid rows, so 0 reaches the heads and 61 a row without text.
class DistanceCalculatorTest : public QObject {
  Q_OBJECT

 private:
  // Taons 1 and 2 differ by (3, 4, 0) in place and by (0, 6, 8) in velocity, which gives the
  // distances 5 and 10. Taon 4 yields a fraction and taon 5 an infinity.
  static void Arrange(EditorFixture& f) {
    TaonState& t = f.state.taons;
    auto place = [&t](int i, Extended x, Extended y, Extended z, Extended vx, Extended vy,
                      Extended vz) { test::PlaceTaon(t, i, x, y, z, vx, vy, vz); };
    place(1, 0, 0, 0, 1, 2, 3);
    place(2, 3, 4, 0, 1, 8, 11);
    place(4, 0.5L, 0, 0, 0, 0, 0);
    place(5, __builtin_infl(), 0, 0, 0, 0, 0);
    t.CoordX[3] = 1;  // absent: its row is empty
  }

 private slots:
  void calculate_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("velocities");
    QTest::addColumn<QString>("result");  // empty when an error is expected
    QTest::addColumn<QString>("error");
    QTest::newRow("3-4-5") << "1" << "2" << false << "5" << "";
    QTest::newRow("same taon") << "2" << "2" << false << "0" << "";
    QTest::newRow("separator in the result") << "4" << "1" << false << "0,5" << "";
    QTest::newRow("blanks and sign") << " +1" << "2 " << false << "5" << "";
    QTest::newRow("velocities") << "1" << "2" << true << "10" << "";
    // Row 0 holds the column heads, and the head of the first column is the text that fails to
    // parse as a number.
    QTest::newRow("initial texts quote the head")
        << "0" << "0" << false << "" << "'X' is not a valid floating point value";
    QTest::newRow("velocity head") << "0" << "1" << true << ""
                                   << "'u(x)' is not a valid floating point value";
    // "y" would fail as an integer; the message about the head shows that the first row's text is
    // parsed earlier.
    QTest::newRow("row 0 fails before the second field is read")
        << "0" << "y" << false << "" << "'X' is not a valid floating point value";
    QTest::newRow("absent taon") << "1" << "3" << false << ""
                                 << "'' is not a valid floating point value";
    // Past the last taon there is no index error: the row reads as empty text, whereas a negative
    // index is refused.
    QTest::newRow("above 60") << "61" << "1" << false << ""
                              << "'' is not a valid floating point value";
    QTest::newRow("negative") << "-1" << "1" << false << "" << "List index out of bounds (-1)";
    QTest::newRow("second negative") << "1" << "-7" << false << ""
                                     << "List index out of bounds (-7)";
    QTest::newRow("not an integer") << "x" << "1" << false << ""
                                    << "'x' is not a valid integer value";
    QTest::newRow("decimal taon number") << "1" << "2,0" << false << ""
                                         << "'2,0' is not a valid integer value";
    // Infinity minus infinity has no value, so the calculation must end in an error and not show a
    // NaN.
    QTest::newRow("INF - INF") << "5" << "5" << false << "" << "Invalid floating point operation";
  }

  // Every case on every calculator: all four run the same steps.
  void calculate() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, velocities);
    QFETCH(QString, result);
    QFETCH(QString, error);
    EditorFixture f;
    Arrange(f);
    f.Run([&] {
      // The double click turns the grid to velocities, and the calculators follow what it shows.
      if (velocities) f.DoubleClickGrid();
      for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        // Cleared for each calculator, so that the checks below see its messages alone.
        f.dialogs.ClearShown();
        f.Edit(qPrintable("EditCal" + n + "Part1"))->setText(first);
        f.Edit(qPrintable("EditCal" + n + "Part2"))->setText(second);
        // A marker: a failed calculation must leave the old result standing.
        f.Edit(qPrintable("EditResult" + n))->setText("before");
        f.Button(qPrintable("Calculate" + n))->click();
        if (error.isEmpty()) {
          QCOMPARE(f.Edit(qPrintable("EditResult" + n))->text(), result);
          QVERIFY(f.dialogs.shown().empty());
        } else {
          QCOMPARE(f.Edit(qPrintable("EditResult" + n))->text(), QString("before"));
          QCOMPARE(Errors(f.dialogs), QStringList{error});
        }
      }
    });
  }

  // The result is taken from the texts the grid shows (15 digits), not from
  // the stored values.
  void calculatesFromTheGridTexts() {
    EditorFixture f;
    TaonState& t = f.state.taons;
    t.Present[1] = t.Present[2] = 1;
    t.CoordX[2] = 1;
    f.Run([&] {
      f.Edit("EditCal1Part1")->setText("1");
      f.Edit("EditCal1Part2")->setText("2");
      // A change of the state shows only once the grid is refilled.
      t.CoordX[2] = 2;
      f.Button("Calculate1")->click();
      // The grid was filled when the distance was 1; the stored values would now give 2.
      QCOMPARE(f.Edit("EditResult1")->text(), QString("1"));
    });
  }

  void resetClearsItsOwnCalculatorOnly() {
    EditorFixture f;
    f.Run([&] {
      // No field starts at 0, so a field the reset misses and a reset of the wrong calculator both
      // show.
      for (int k = 1; k <= 4; ++k)
        for (const char* part : {"Part1", "Part2"})
          f.Edit(qPrintable(QString("EditCal%1%2").arg(k).arg(part)))->setText("12");
      for (int k = 1; k <= 4; ++k) f.Edit(qPrintable(QString("EditResult%1").arg(k)))->setText("3,5");
      f.Button("Reset2")->click();
      for (int k = 1; k <= 4; ++k) {
        const QString expectParts = k == 2 ? "0" : "12";
        QCOMPARE(f.Edit(qPrintable(QString("EditCal%1Part1").arg(k)))->text(), expectParts);
        QCOMPARE(f.Edit(qPrintable(QString("EditCal%1Part2").arg(k)))->text(), expectParts);
        QCOMPARE(f.Edit(qPrintable(QString("EditResult%1").arg(k)))->text(),
                 k == 2 ? QString("0") : QString("3,5"));
      }
    });
  }

  // The calculators' texts outlive the opening.
  void textsPersistBetweenOpenings() {
    EditorFixture f;
    Arrange(f);
    f.Run([&] {
      f.Edit("EditCal3Part1")->setText("1");
      f.Edit("EditCal3Part2")->setText("2");
      f.Button("Calculate3")->click();
    });
    // The second Run opens the editor again on the same fixture, and the result must still be
    // there without another calculation.
    f.Run([&] { QCOMPARE(f.Edit("EditResult3")->text(), QString("5")); });
  }
};

VELMORA_QTEST("DistanceCalculatorTest", DistanceCalculatorTest);

}  // namespace velmora::test

#include "DistanceCalculatorTest.moc"

