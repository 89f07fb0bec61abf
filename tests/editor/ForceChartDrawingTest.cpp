// What the force chart draws: each curve in its colour where its values,
// with the pair factor, map; grey legends for curves that no longer follow
// the fields; the empty texts; the note of values off the chart; the value
// under the mouse.

#include <cmath>
#include <functional>
#include <tuple>

#include <QFontMetrics>
#include <QMouseEvent>

#include "QtTests.h"
#include "appkit/WindowLook.h"
#include "editor/ForceChart.h"

Q_DECLARE_METATYPE(velmora::ForceSwitches)

namespace velmora::test {

namespace {

const GroupTermParameters kGroup2{1, 0.3L, 0.671L, 1.2L};
const GroupTermParameters kGroup3{-2, 0.3L, 0.671L, 1.25L};

// Whether a pixel is `colour` over the black background at half cover or
// more, as an antialiased line or glyph leaves it.
bool Shows(QColor pixel, QColor colour) {
  const double rr = colour.red(), gg = colour.green(), bb = colour.blue();
  const double a = (pixel.red() * rr + pixel.green() * gg + pixel.blue() * bb) / (rr * rr + gg * gg + bb * bb);
  if (a < 0.5 || a > 1.05) return false;
  return std::abs(pixel.red() - a * rr) <= 40 && std::abs(pixel.green() - a * gg) <= 40 &&
         std::abs(pixel.blue() - a * bb) <= 40;
}

bool ShowsNear(const QImage& image, QColor colour, QPointF at, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
      if (image.rect().contains(p) && Shows(image.pixelColor(p), colour)) return true;
    }
  return false;
}

int CountShowing(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
  int n = 0;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// The chart as the screen shows it, and where a plot lies in it.
struct Drawn {
  QImage image;
  QPoint origin;
  PlotWidget::Frame frame;
  QRect plotArea() const { return frame.plot.toAlignedRect().translated(origin); }
};

Drawn Draw(ForceChart& chart, const PlotWidget& plot) {
  Drawn d{chart.grab().toImage(), plot.geometry().topLeft(), {}};
  d.frame = plot.FrameFor(plot.size());
  return d;
}

ForceSwitches Switches(bool taoscope, bool group1Off = false, bool group2Off = false, bool group3Off = false) {
  ForceSwitches s;
  s.taoscope = taoscope;
  s.group1Off = group1Off;
  s.group2Off = group2Off;
  s.group3Off = group3Off;
  return s;
}

}  // namespace

class ForceChartDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  // Each group alone, so no curve hides another; a dashed curve shows on
  // most of its points.
  void eachCurveIsDrawnWhereItsValuesMap_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("taoscope");
    QTest::newRow("group 1, Gravoscope") << 1 << false;
    QTest::newRow("group 1, Taoscope") << 1 << true;
    QTest::newRow("group 2, Gravoscope") << 2 << false;
    QTest::newRow("group 3, Taoscope") << 3 << true;
  }
  void eachCurveIsDrawnWhereItsValuesMap() {
    QFETCH(int, group);
    QFETCH(bool, taoscope);
    ForceChart chart(',');
    chart.SetSwitches(Switches(taoscope, false, group == 3, group == 2));
    QVERIFY(chart.ShowGroupOne(1, 2.718L));
    QVERIFY(chart.ShowGroupTerms(kGroup2, kGroup3));
    const PlotWidget& plot = group == 1 ? chart.GroupOnePlot() : chart.GroupTermsPlot();
    const ForceCurve& curve =
        group == 1 ? chart.GroupOne() : group == 2 ? chart.GroupTerms().group2 : chart.GroupTerms().group3;
    const Drawn d = Draw(chart, plot);
    QVERIFY(!d.frame.empty);
    QCOMPARE(d.frame.x.Range(), (AxisRange{0, curve.rMax}));
    int inRange = 0, shown = 0;
    for (std::size_t k = 0; k < curve.r.size(); ++k) {
      const double v = chart.PairFactor() * curve.values[k];
      if (v < d.frame.y.Range().lo || v > d.frame.y.Range().hi) continue;
      ++inRange;
      const QPointF at = QPointF(d.frame.x.ToPixel(curve.r[k]), d.frame.y.ToPixel(v)) + d.origin;
      shown += ShowsNear(d.image, GroupColour(group), at) ? 1 : 0;
    }
    QVERIFY(inRange > static_cast<int>(curve.r.size()) * 9 / 10);
    QVERIFY2(shown >= inRange * (group == 3 ? 6 : 9) / 10, qPrintable(QString("%1 of %2").arg(shown).arg(inRange)));
    // The group switched out draws nothing.
    if (group != 1) {
      const QColor other = GroupColour(group == 2 ? 3 : 2);
      QCOMPARE(CountShowing(d.image, d.plotArea(), [&](QColor c) { return Shows(c, other); }), 0);
    }
  }

  // The parameter lines, above the plot, are in the group's colour while
  // the curves follow the fields and grey when they do not.
  void staleLegendsTurnGrey() {
    ForceChart chart('.');
    QVERIFY(chart.ShowGroupOne(1, 2.718L));
    QVERIFY(chart.ShowGroupTerms(kGroup2, kGroup3));
    const QColor grey(150, 150, 150);
    auto above = [&](const PlotWidget& plot, int group) {
      const Drawn d = Draw(chart, plot);
      const QRect legend(d.origin, QSize(plot.width(), static_cast<int>(d.frame.plot.top())));
      return CountShowing(d.image, legend, [&](QColor c) { return Shows(c, GroupColour(group)); });
    };
    for (const bool oneStale : {false, true}) {
      chart.SetStale(oneStale, !oneStale);
      QCOMPARE(chart.GroupOnePlot().LegendLinesShown().at(0).colour, oneStale ? grey : GroupColour(1));
      QCOMPARE(chart.GroupTermsPlot().LegendLinesShown().at(0).colour, !oneStale ? grey : GroupColour(2));
      QCOMPARE(chart.GroupTermsPlot().LegendLinesShown().at(1).colour, !oneStale ? grey : GroupColour(3));
      QCOMPARE(above(chart.GroupOnePlot(), 1) > 0, !oneStale);
      QCOMPARE(above(chart.GroupTermsPlot(), 2) > 0, oneStale);
      QCOMPARE(above(chart.GroupTermsPlot(), 3) > 0, oneStale);
    }
  }

  // Without curves, or with their groups switched out, a plot is its
  // empty text alone: no axes, no curve, no line of extremes.
  void aPlotWithoutCurvesShowsItsEmptyText_data() {
    QTest::addColumn<bool>("curves");
    QTest::addColumn<ForceSwitches>("switches");
    QTest::addColumn<QString>("groupOne");
    QTest::addColumn<QString>("groupTerms");
    QTest::newRow("nothing typed yet") << false << Switches(false) << "No curve yet: type A1 and B1."
                                       << "No curve yet: B, C and D of both groups must be above 0.";
    QTest::newRow("all groups out") << true << Switches(false, true, true, true) << "Group 1 is switched out."
                                    << "Groups 2 and 3 are switched out.";
  }
  void aPlotWithoutCurvesShowsItsEmptyText() {
    QFETCH(bool, curves);
    QFETCH(ForceSwitches, switches);
    QFETCH(QString, groupOne);
    QFETCH(QString, groupTerms);
    ForceChart chart(',');
    chart.SetSwitches(switches);
    if (curves) QVERIFY(chart.ShowGroupOne(1, 2.718L) && chart.ShowGroupTerms(kGroup2, kGroup3));
    for (const auto& [plot, text, lines] :
         {std::tuple{&chart.GroupOnePlot(), groupOne, 2}, std::tuple{&chart.GroupTermsPlot(), groupTerms, 3}}) {
      QCOMPARE(plot->EmptyText(), text);
      QCOMPARE(static_cast<int>(plot->LegendLinesShown().size()), lines);
      QVERIFY(plot->Note().isEmpty());
      const Drawn d = Draw(chart, *plot);
      QVERIFY(d.frame.empty);
      // Only the text's grey is in the plot's place.
      const QRect area = d.plotArea();
      QVERIFY(CountShowing(d.image, area, [](QColor c) { return c != QColor(0, 0, 0); }) > 50);
      QCOMPARE(CountShowing(d.image, area, [](QColor c) { return c.red() != c.green() || c.green() != c.blue(); }), 0);
    }
  }

  // A negative B1's values toward r = 0 and the narrow peak of a small B
  // lie beyond the range: the note under the plot names them.
  void theNoteNamesTheValuesOffTheChart() {
    ForceChart chart(',');
    QVERIFY(chart.ShowGroupOne(1, 2.718L));
    QVERIFY(chart.ShowGroupTerms(kGroup2, kGroup3));
    QVERIFY(chart.GroupOnePlot().Note().isEmpty());
    QVERIFY(chart.GroupTermsPlot().Note().isEmpty());
    const PlotWidget& plot = chart.GroupOnePlot();
    const int h = QFontMetrics(plot.font()).height();
    auto bottomLine = [&] {
      const Drawn d = Draw(chart, plot);
      const QRect line(d.origin.x(), d.origin.y() + plot.height() - 2 - h, plot.width(), h);
      return CountShowing(d.image, line, [](QColor c) { return c.lightness() > 128; });
    };
    const int withoutNote = bottomLine();  // the axis label "r" alone

    QVERIFY(chart.ShowGroupOne(1, -1));
    // At the first sample, r = 3 / 400: q A1 B1 e^(1/r) / r^2 = e^133.3 / 5.6e-5.
    QCOMPARE(plot.Note(), QString("off the chart at r < 0,3: to 1,43e+62"));
    QVERIFY2(bottomLine() > 5 * withoutNote, qPrintable(QString("%1, %2").arg(bottomLine()).arg(withoutNote)));

    QVERIFY(chart.ShowGroupTerms({1, 0.01L, 1, 20}, {0, 0.01L, 1, 20}));
    QVERIFY2(chart.GroupTermsPlot().Note().startsWith("off the chart at r < 2,72: to "),
             qPrintable(chart.GroupTermsPlot().Note()));
  }

  // The mouse over a point of a curve shows its value and distance, in the
  // document's decimal separator.
  void hoverShowsTheValueUnderTheMouse() {
    ForceChart chart(',');
    QVERIFY(chart.ShowGroupOne(1, 2.718L));
    chart.grab();
    PlotWidget* plot = chart.findChildren<PlotWidget*>().at(0);
    QCOMPARE(plot, &chart.GroupOnePlot());
    const ForceCurve& curve = chart.GroupOne();
    const std::size_t k = 150;
    const double v = chart.PairFactor() * curve.values[k];
    const PlotWidget::Frame frame = plot->FrameFor(plot->size());
    const QPointF at(frame.x.ToPixel(curve.r[k]), frame.y.ToPixel(v));
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    const QString expected =
        QString("%1 (r %2)").arg(QString::number(v, 'g', 6), QString::number(curve.r[k], 'g', 6)).replace('.', ',');
    QCOMPARE(plot->ShownHoverText(), expected);
    QVERIFY(expected.count(',') == 2);
  }
};

VELMORA_QTEST("ForceChartDrawingTest", ForceChartDrawingTest);

}  // namespace velmora::test

#include "ForceChartDrawingTest.moc"
