// The listing as drawn on the real table: every cell on one line, and a
// number too wide for its column shortened without changing its magnitude.

#include <cmath>
#include <iterator>

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "AppFixture.h"
#include "CellProbe.h"
#include "QtTests.h"
#include "view/CellText.h"
#include "view/widgets/FittingCellDelegate.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

namespace {

// Loads a document whose first nine taons have these numbers as X, then compares the text and ink
// of the drawn cells with the model's full text. The values mix large, small, negative and short
// numbers, so that some need an exponent and some fit where others must be cut. One application,
// started in initTestCase, serves all the tests, so they share its table and its column widths.
// The delegate is also called directly and checked against FitCellText with the room measured
// afresh for each text.
const Extended kValues[] = {1.23456789012346e19L, 123456789012345.0L, 0.0217102773749917L,
                            -2.71828182845905L,   1.5e-5L,            2.5L,
                            -123456.789L,         0.000123456789L,    7.0L};

// The significant digits of a number text, without sign, point or exponent.
QString Digits(QString text) {
  text.remove(QChar(0x2026));
  // The exponent goes first, or its digits would count as significant. Leading zeros go last, once
  // the point is out of their way: "-1.5E-5" gives "15" and "0.0217" gives "217".
  const int e = text.indexOf(QLatin1Char('E'));
  if (e >= 0) text.truncate(e);
  text.remove(QLatin1Char('-'));
  text.remove(QLatin1Char('.'));
  while (text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
  return text;
}

// The power of ten of the leading digit: 123456.789 gives 5 and 0.0217 gives -2. The value must
// not be zero, whose logarithm is minus infinity and fits no int.
int Magnitude(double value) { return static_cast<int>(std::floor(std::log10(std::fabs(value)))); }

}  // namespace

class ListingCellsTest : public QObject {
  Q_OBJECT

  test::AppFixture app_;

  QTableView* Table() { return app_.Find<QTableView>("DaonsTable"); }

 private slots:
  void initTestCase() {
    TaonState s = test::RestingTaons(40, 0.01L);
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
      // Taons count from 1 and table rows from 0, so kValues[0] belongs to taon 1 and is drawn in
      // row 0.
      const int taon = static_cast<int>(i) + 1;
      s.CoordX[taon] = kValues[i];
      s.SyncWorkingCopies(taon);
    }
    app_.WriteStartFile(app_.WriteDocument(app_.Path("cells.velm"), s));
    app_.Start();
  }

  void aNarrowColumnKeepsSignDigitsAndExponent_data() {
    QTest::addColumn<int>("width");
    for (int width : {30, 45, 60, 80, 140}) QTest::addRow("%d px", width) << width;
  }
  void aNarrowColumnKeepsSignDigitsAndExponent() {
    QFETCH(int, width);
    QTableView* table = Table();
    table->horizontalHeader()->resizeSection(0, width);
    test::CellProbe probe(table);
    const QFontMetrics metrics(table->font());
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
      const QModelIndex index = table->model()->index(static_cast<int>(i), 0);
      // The row must be in view before Render, since the probe can report only what was painted.
      table->scrollTo(index, QAbstractItemView::PositionAtTop);
      probe.Render();
      const QString full = table->model()->data(index, Qt::DisplayRole).toString();
      const QString shown = probe.Text(index);
      const QString tip = table->model()->data(index, Qt::ToolTipRole).toString();
      QCOMPARE(tip, full);
      // A very narrow column can leave no room or a negative one, so the limit is at least 1
      // pixel. The mark alone may exceed it, being the shortest text there is.
      QVERIFY2(metrics.horizontalAdvance(shown) <= std::max(test::TextRoom(table, index), 1) ||
                   shown == QString(QChar(0x2026)),
               qPrintable(shown));
      // A text that fits must be drawn unchanged, so shortening is allowed only below this point.
      if (metrics.horizontalAdvance(full) <= test::TextRoom(table, index)) {
        QCOMPARE(shown, full);
        continue;
      }
      QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
      if (shown.size() == 1) continue;  // no digit fits: the mark alone
      QString number = shown;
      // Without the mark the rest must still read as a number, with any exponent kept.
      number.remove(QChar(0x2026));
      const double value = number.toDouble();
      const double whole = full.toDouble();
      QVERIFY2((value < 0) == (whole < 0), qPrintable(shown + " for " + full));
      // Catches a cut that drops whole places: 123456789012345 shown as "1234…" would have
      // magnitude 3 instead of 14.
      QVERIFY2(Magnitude(value) == Magnitude(whole), qPrintable(shown + " for " + full));
      // Digits are cut off and not rounded: for -2.71828182845905 the text "-2.71…" passes, while
      // "-2.72…" fails because 272 does not begin 271828182845905.
      QVERIFY2(Digits(full).startsWith(Digits(shown)), qPrintable(shown + " for " + full));
    }
  }

  // The delegate measures the room of a kind of cell once; each text it
  // fits must come out as if the style's text rectangle had been measured
  // for that very text.
  void theRoomOfACellDoesNotDependOnItsText() {
    QTableView* table = Table();
    const FittingCellDelegate* delegate = dynamic_cast<FittingCellDelegate*>(table->itemDelegate());
    QVERIFY(delegate != nullptr);
    const QStyle* style = table->style();
    // The margin that Qt's item views keep on either side of the text, hence taken off twice
    // below.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFontMetrics metrics(table->font());
    const TextWidth width = [&](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); };
    const char* const texts[] = {"7", "2.5", "-2.71828182845905", "1.23456789012346E19", "0.000123456789", "INF"};
    // The smallest widths leave less room than the margins take, so the fit is tested with
    // negative room too.
    for (int cell : {1, 5, 12, 20, 45, 70, 300}) {
      for (const char* text : texts) {
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.widget = table;
        option.font = table->font();
        option.rect = QRect(3, 4, cell, 18);
        option.features = QStyleOptionViewItem::HasDisplay;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = QString::fromLatin1(text);
        // Measured anew for each text, while the delegate reuses its measurement; a room that
        // depended on the first text, "7", would differ for the longer ones.
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table).width() - 2 * margin;
        const QString expected = QString::fromStdString(FitCellText(text, room, width));
        QCOMPARE(delegate->FittedText(option, option.text), expected);
      }
    }
  }

  void atTheDefaultSizeEveryCellIsOneLine() {
    TMainForm& form = app_.form();
    form.resize(703, 431);
    // Lets the events of the resize run, so that the table has its new layout before it is
    // measured.
    QTest::qWait(50);
    QTableView* table = Table();
    table->scrollToTop();
    test::CellProbe probe(table);
    probe.Render();
    const QFontMetrics metrics(table->font());
    int cells = 0;
    for (int row = 0; row < 60; ++row)
      for (int column = 0; column < 3; ++column) {
        const QModelIndex index = table->model()->index(row, column);
        const QRect cell = table->visualRect(index);
        // A cell cut by the edge of the viewport would show less ink than its text needs, so only
        // cells wholly in view count.
        if (!table->viewport()->rect().contains(cell)) continue;
        const QString shown = probe.Text(index);
        if (shown.isEmpty()) continue;
        ++cells;
        const QRect ink = probe.Ink(index);
        // Text wrapped onto a second line would be taller than one line of the font.
        QVERIFY2(ink.height() <= metrics.height(), qPrintable(shown));
        // The ink is as wide as the drawn text on one line: nothing wrapped
        // away, nothing elided by the view.
        const int advance = metrics.horizontalAdvance(shown);
        // Ink and advance differ slightly because glyphs do not fill their advance exactly; 4
        // pixels allow for that but not for a lost digit.
        QVERIFY2(std::abs(ink.width() - advance) <= 4,
                 qPrintable(QStringLiteral("%1: ink %2 px, text %3 px").arg(shown).arg(ink.width()).arg(advance)));
      }
    // Guards against a loop that skipped everything: at least three full rows of three cells must
    // have been checked.
    QVERIFY(cells >= 9);
  }
};

}  // namespace velmora

VELMORA_QTEST("ListingCellsTest", velmora::ListingCellsTest);
#include "ListingCellsTest.moc"
