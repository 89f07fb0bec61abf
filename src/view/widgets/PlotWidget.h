#pragma once
// A small plotting widget: a title, a legend, several series as lines
// against round ticks on a linear or logarithmic y axis, a note line, a
// vertical marker and the value of the point under the mouse. The
// arithmetic (ticks, ranges, pixels, the nearest point) is the Qt-free
// PlotAxis and PlotPoints; this class only arranges and paints.
//
// A value the y scale cannot place (0 or below on a logarithmic axis,
// infinite or NaN) is left out, breaking its line, and the series' legend
// entry says how many were left out.

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "view/PlotAxis.h"
#include "view/PlotPoints.h"

namespace velmora {

class PlotWidget : public QWidget {
  Q_OBJECT

 public:
  struct Series {
    QString name;  // its legend entry; none when empty
    QColor colour;
    PlotPoints points;
    double width = 1.5;
    Qt::PenStyle style = Qt::SolidLine;
  };
  // A line of text under the series' legend entries, in its own colour.
  struct LegendLine {
    QString text;
    QColor colour;
  };
  struct Look {
    QColor background{0, 0, 0};
    QColor axis{128, 128, 128};
    QColor grid{40, 40, 40};
    QColor text{255, 255, 255};
    QColor marker{200, 200, 200};
  };
  // Where the plot area lies in a widget of a given size, its axes, and
  // whether the empty text stands in its place.
  struct Frame {
    QRectF plot;
    AxisMap x, y;
    bool empty = true;
  };
  struct Hover {
    std::size_t series = 0, index = 0;
  };

  explicit PlotWidget(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  void SetSeries(std::vector<Series> series);
  const std::vector<Series>& SeriesShown() const { return series_; }
  void SetLegendLines(std::vector<LegendLine> lines);
  const std::vector<LegendLine>& LegendLinesShown() const { return legendLines_; }
  // A line under the plot (or more, wrapped).
  void SetNote(const QString& note);
  const QString& Note() const { return note_; }
  // Written in place of the plot while no series has a point to draw.
  void SetEmptyText(const QString& text);
  const QString& EmptyText() const { return emptyText_; }
  void SetXLabel(const QString& label);
  void SetYScale(AxisScale scale);
  AxisScale YScale() const { return yScale_; }
  // A fixed range of an axis; without one, the range comes from the data
  // (x exactly, y widened to round ticks). Points beyond it are clipped.
  void SetXRange(std::optional<AxisRange> range);
  void SetYRange(std::optional<AxisRange> range);
  // Ticks on x at whole numbers only (an axis of steps).
  void SetWholeX(bool whole);
  // A vertical line at x, or none.
  void SetMarker(std::optional<double> x);
  std::optional<double> Marker() const { return marker_; }
  // The text of a value in the hover label and of a tick's '.'.
  void SetNumberText(std::function<QString(double)> number);
  void SetDecimalSeparator(QChar separator);
  void SetLook(const Look& look);
  // The least room between ticks, in pixels across (x) and up (y): a small
  // plot with a small font takes closer ticks.
  void SetTickSpacing(QSize pixels);
  // Whether the title, the legend lines and the note wrap onto as many
  // lines as they need (for a narrow plot) rather than being cut short
  // with an ellipsis.
  void SetWrapped(bool wrapped);

  Frame FrameFor(QSize size) const;
  // The picture on screen, at `size`, without the hover label.
  QImage Render(QSize size) const;
  // The point within reach of a pixel, and its label ("name: value (x label x)",
  // without "name: " for a series without a name), which the widget draws
  // in the plot's corner while the mouse is there.
  std::optional<Hover> HoverAt(QPointF pixel) const;
  QString HoverText(const Hover& hover) const;
  // The label the mouse shows now; empty when it is over no point.
  QString ShownHoverText() const;
  // A series' legend entry, with what was left out.
  QString LegendText(const Series& s) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Layout;
  Layout Arrange(QSize size) const;
  std::vector<const PlotPoints*> AllPoints() const;
  QString TickLabel(double value, double step) const;
  void Paint(QPainter& p, QSize size, bool withHover) const;
  void DrawLineOfText(QPainter& p, const QRect& rect, const QString& text) const;
  void PaintAxes(QPainter& p, const Layout& layout) const;
  void PaintSeries(QPainter& p, const Layout& layout) const;
  void PaintHover(QPainter& p, const Layout& layout) const;
  void Changed();

  QString title_, note_, emptyText_, xLabel_;
  std::vector<Series> series_;
  std::vector<LegendLine> legendLines_;
  AxisScale yScale_ = AxisScale::kLinear;
  std::optional<AxisRange> xRange_, yRange_;
  bool wholeX_ = false;
  std::optional<double> marker_;
  std::function<QString(double)> number_;
  QChar separator_ = QLatin1Char('.');
  Look look_;
  QSize tickSpacing_{80, 28};
  bool wrapped_ = false;
  std::optional<Hover> hover_;
};

}  // namespace velmora
