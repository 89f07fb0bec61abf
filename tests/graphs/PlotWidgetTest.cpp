// The plotting widget: curves drawn where their points map, a log axis that
// leaves out what it cannot place and says so, the marker, the hover label,
// the tick spacing, wrapped texts.

#include <QFontMetrics>
#include <QMouseEvent>

#include "QtTests.h"
#include "view/widgets/PlotWidget.h"

namespace velmora::test {

namespace {

const QSize kSize(400, 300);

// Whether a pixel of `colour` lies within `reach` of (x, y).
bool ColourNear(const QImage& image, QColor colour, double x, double y, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
      if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
    }
  return false;
}

int CountInColumn(const QImage& image, QColor colour, int x, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) n += image.pixelColor(x, y) == colour ? 1 : 0;
  return n;
}

PlotWidget::Series Line(const QString& name, QColor colour, PlotPoints points) {
  return {name, colour, std::move(points), 3.0, Qt::SolidLine};
}

}  // namespace

class PlotWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void seriesAreDrawnWhereTheirPointsMap() {
    PlotWidget plot;
    plot.resize(kSize);
    const QColor red(255, 0, 0), green(0, 255, 0);
    plot.SetTitle("Two lines");
    plot.SetSeries({Line("rising", red, {{0, 0}, {50, 5}, {100, 10}}),
                    Line("falling", green, {{0, 8}, {50, 6}, {100, 4}})});
    const QImage image = plot.Render(kSize);
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    QVERIFY(!frame.empty);
    for (const auto& s : plot.SeriesShown())
      for (const PlotPoint& p : s.points)
        QVERIFY2(ColourNear(image, s.colour, frame.x.ToPixel(p.x), frame.y.ToPixel(p.y)),
                 qPrintable(s.name + QString(" at %1").arg(p.x)));
    // The data's x range exactly, y widened to round values.
    QCOMPARE(frame.x.Range(), (AxisRange{0, 100}));
    QCOMPARE(frame.y.Range().lo, 0.0);
    QVERIFY(frame.y.Range().hi >= 10);
  }

  // 0 and below have no place on a log axis: the line breaks there, the
  // legend says how many were left out, the rest is drawn.
  void aLogAxisLeavesOutValuesAtOrBelowZero() {
    PlotWidget plot;
    plot.resize(kSize);
    const QColor aqua(0, 255, 255);
    plot.SetSeries({Line("energy", aqua, {{0, 0}, {1, 1e-3}, {2, -1}, {3, 1}, {4, 1e3}})});
    QCOMPARE(plot.LegendText(plot.SeriesShown()[0]), QString("energy"));
    plot.SetYScale(AxisScale::kLog);
    QCOMPARE(plot.LegendText(plot.SeriesShown()[0]), QString::fromUtf8("energy (not shown, \u2264 0: 2)"));
    const QImage image = plot.Render(kSize);
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    QCOMPARE(frame.y.Range(), (AxisRange{1e-3, 1e3}));
    // Equal steps of decades, equal steps of pixels.
    QCOMPARE(frame.y.ToPixel(1), (frame.y.ToPixel(1e-3) + frame.y.ToPixel(1e3)) / 2);
    QVERIFY(ColourNear(image, aqua, frame.x.ToPixel(3), frame.y.ToPixel(1)));
    QVERIFY(ColourNear(image, aqua, frame.x.ToPixel(3.5), frame.y.ToPixel(std::sqrt(1e3))));
    // No line from step 1 to step 3 through the value left out.
    QVERIFY(!ColourNear(image, aqua, frame.x.ToPixel(2), frame.y.ToPixel(std::sqrt(1e-3)), 2));
  }

  void theMarkerStandsAtItsStep() {
    PlotWidget plot;
    plot.resize(kSize);
    plot.SetSeries({Line("flat", QColor(255, 0, 0), {{0, 1}, {100, 1}})});
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    const int x = static_cast<int>(frame.x.ToPixel(37));
    const QColor marker = PlotWidget::Look{}.marker;
    const int top = static_cast<int>(frame.plot.top()) + 1, bottom = static_cast<int>(frame.plot.bottom());
    QCOMPARE(CountInColumn(plot.Render(kSize), marker, x, top, bottom), 0);
    plot.SetMarker(37);
    QVERIFY(CountInColumn(plot.Render(kSize), marker, x, top, bottom) > (bottom - top) / 3);
  }

  void hoverNamesTheNearestPointsValueAndStep() {
    PlotWidget plot;
    plot.resize(kSize);
    plot.SetXLabel("step");
    plot.SetWholeX(true);
    plot.SetSeries({Line("a", QColor(255, 0, 0), {{0, 0}, {100, 2.5}, {200, 0}}),
                    Line("b", QColor(0, 0, 255), {{0, 1}, {100, 1}, {200, 1}})});
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    auto moveTo = [&plot](QPointF at) {
      QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&plot, &move);
    };
    moveTo(QPointF(frame.x.ToPixel(100) + 4, frame.y.ToPixel(2.5) - 3));
    QCOMPARE(plot.ShownHoverText(), QString("a: 2.5 (step 100)"));
    moveTo(QPointF(frame.x.ToPixel(200) - 5, frame.y.ToPixel(1) + 2));
    QCOMPARE(plot.ShownHoverText(), QString("b: 1 (step 200)"));
    moveTo(QPointF(frame.x.ToPixel(50), frame.y.ToPixel(2.2)));  // far from every point
    QCOMPARE(plot.ShownHoverText(), QString());
  }

  // A series without a name has no legend entry, and its hover label is
  // its value and place alone.
  void anUnnamedSeriesHoversItsValueAlone() {
    PlotWidget plot;
    plot.resize(kSize);
    plot.SetXLabel("r");
    plot.SetNumberText([](double v) { return QString::number(v, 'g', 6).replace('.', ','); });
    plot.SetSeries({Line("", QColor(255, 0, 0), {{0, 0}, {0.5, 1.25}, {1, 0}})});
    QCOMPARE(plot.LegendText(plot.SeriesShown()[0]), QString());
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    const QPointF at(frame.x.ToPixel(0.5), frame.y.ToPixel(1.25));
    QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QCOMPARE(plot.ShownHoverText(), QString("1,25 (r 0,5)"));
  }

  // A smaller tick spacing draws more grid lines across and up.
  void aSmallerTickSpacingGivesMoreTicks() {
    PlotWidget plot;
    plot.resize(kSize);
    plot.SetSeries({Line("a", QColor(255, 0, 0), {{0, 0}, {10, 10}})});
    const QColor grid = PlotWidget::Look{}.grid;
    auto gridLines = [&] {
      const QImage image = plot.Render(kSize);
      const PlotWidget::Frame frame = plot.FrameFor(kSize);
      // A row and a column off every tick, and off the line.
      const int x = static_cast<int>(frame.x.ToPixel(8.7)), y = static_cast<int>(frame.y.ToPixel(1.3));
      const int horizontal =
          CountInColumn(image, grid, x, static_cast<int>(frame.plot.top()), static_cast<int>(frame.plot.bottom()));
      int vertical = 0;
      for (int i = static_cast<int>(frame.plot.left()) + 1; i < static_cast<int>(frame.plot.right()); ++i)
        vertical += image.pixelColor(i, y) == grid ? 1 : 0;
      return std::pair{vertical, horizontal};
    };
    const auto [vertical, horizontal] = gridLines();
    QVERIFY(vertical >= 1 && horizontal >= 1);
    plot.SetTickSpacing(QSize(20, 10));
    const auto [closeVertical, closeHorizontal] = gridLines();
    QVERIFY2(closeVertical > vertical && closeHorizontal > horizontal,
             qPrintable(QString("%1 > %2, %3 > %4")
                            .arg(closeVertical)
                            .arg(vertical)
                            .arg(closeHorizontal)
                            .arg(horizontal)));
  }

  // A narrow plot's long title and note wrap onto more lines, taking room
  // from the plot, rather than being cut short.
  void wrappedTextsTakeTheLinesTheyNeed() {
    const QSize size(180, 240);
    PlotWidget plot;
    plot.resize(size);
    const QString note = "a note far too long for one line of a plot this narrow, cut or wrapped";
    plot.SetTitle("a title that needs more than one line here");
    plot.SetNote(note);
    plot.SetSeries({Line("", QColor(255, 0, 0), {{0, 0}, {1, 1}})});
    const int h = QFontMetrics(plot.font()).height();
    auto textBelowTicks = [&] {
      const QImage image = plot.Render(size);
      int n = 0;
      for (int y = static_cast<int>(plot.FrameFor(size).plot.bottom()) + h + 4; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) n += image.pixelColor(x, y) != QColor(0, 0, 0) ? 1 : 0;
      return n;
    };
    const QRectF cut = plot.FrameFor(size).plot;
    const int cutText = textBelowTicks();
    plot.SetWrapped(true);
    const QRectF wrapped = plot.FrameFor(size).plot;
    QVERIFY(wrapped.top() >= cut.top() + h);
    QVERIFY(wrapped.bottom() <= cut.bottom() - h);
    QVERIFY2(textBelowTicks() > cutText * 13 / 10, qPrintable(QString("%1, %2").arg(textBelowTicks()).arg(cutText)));
  }

  // Values near the ends of double's range: no round ticks, but the line.
  void aRangeBeyondTheLargestDoubleStillDraws() {
    PlotWidget plot;
    plot.resize(kSize);
    const QColor red(255, 0, 0);
    plot.SetSeries({Line("wide", red, {{0, -1e308}, {1, 0}, {2, 1e308}})});
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    QVERIFY(ColourNear(plot.Render(kSize), red, frame.x.ToPixel(1), frame.y.ToPixel(0)));
  }

  void theEmptyTextStandsInForAPlotWithoutPoints() {
    PlotWidget plot;
    plot.resize(kSize);
    plot.SetEmptyText("Nothing yet");
    plot.SetSeries({Line("a", QColor(255, 0, 0), {})});
    QVERIFY(plot.FrameFor(kSize).empty);
    plot.SetSeries({Line("a", QColor(255, 0, 0), {{3, 3}})});
    const PlotWidget::Frame frame = plot.FrameFor(kSize);
    QVERIFY(!frame.empty);
    // A lone point is drawn, in the middle of the room it gets.
    QVERIFY(ColourNear(plot.Render(kSize), QColor(255, 0, 0), frame.x.ToPixel(3), frame.y.ToPixel(3)));
  }
};

VELMORA_QTEST("PlotWidgetTest", PlotWidgetTest);

}  // namespace velmora::test

#include "PlotWidgetTest.moc"
