/*
 * Arranges and paints a line plot, and finds the point under the mouse. Setters store their input
 * and schedule a repaint; nothing about the geometry is kept. Painting, rendering to an image and
 * hit testing each compute the arrangement afresh through Arrange, so with equal sizes and
 * settings they agree on where a point lies. The hover is held as a pair of indexes into the
 * series, which is why changes to the data or the ranges drop it.
 */
#include "view/widgets/PlotWidget.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QLineF>

namespace velmora {

namespace {

constexpr int kMargin = 4;
constexpr int kSwatch = 16;        // the line drawn before a legend entry
constexpr double kHoverReach = 12;  // pixels from a point that still name it

QString DefaultNumber(double value) { return QString::number(value, 'g', 6); }

// The height a text takes at `width`, wrapped at words; one line at least.
int WrappedHeight(const QFontMetrics& fm, int width, const QString& text) {
  // The height of 1 << 20 puts no practical limit on the wrapped text, and a width of at least 1
  // keeps the rectangle valid in a very narrow widget.
  const QRect room(0, 0, std::max(1, width), 1 << 20);
  return std::max(fm.height(), fm.boundingRect(room, Qt::TextWordWrap, text).height());
}

}  // namespace

// Rectangles and axes for one size, made by Arrange and read by the paint methods. An entry
// carries its series index because unnamed series get no entry: if series 0 has no name, the first
// entry may belong to series 1. The legend lines need no index, as they match legendLines_ one to
// one.
struct PlotWidget::Layout {
  QRect title;
  struct Entry {
    QRect rect;
    std::size_t series;
  };
  std::vector<Entry> entries;
  std::vector<QRect> lines;  // the legend lines
  QRect note, xLabel;
  Frame frame;
  std::vector<double> xTicks, yTicks;
  double xStep = 1, yStep = 1;
};

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent), number_(DefaultNumber) {
  // Without tracking, Qt sends move events only while a button is held, and the hover label would
  // not follow a free mouse.
  setMouseTracking(true);
  setMinimumSize(160, 120);
}

// For changes that can move or remove points: the remembered indexes might then name a different
// point, or one no longer under the mouse. Setters that leave the points and axis ranges alone
// call update() directly.
void PlotWidget::Changed() {
  hover_.reset();
  update();
}

void PlotWidget::SetTitle(const QString& title) {
  title_ = title;
  update();
}

void PlotWidget::SetSeries(std::vector<Series> series) {
  series_ = std::move(series);
  Changed();
}

void PlotWidget::SetLegendLines(std::vector<LegendLine> lines) {
  legendLines_ = std::move(lines);
  update();
}

void PlotWidget::SetNote(const QString& note) {
  note_ = note;
  update();
}

void PlotWidget::SetEmptyText(const QString& text) {
  emptyText_ = text;
  update();
}

void PlotWidget::SetXLabel(const QString& label) {
  xLabel_ = label;
  update();
}

void PlotWidget::SetYScale(AxisScale scale) {
  yScale_ = scale;
  Changed();
}

void PlotWidget::SetXRange(std::optional<AxisRange> range) {
  xRange_ = range;
  Changed();
}

void PlotWidget::SetYRange(std::optional<AxisRange> range) {
  yRange_ = range;
  Changed();
}

void PlotWidget::SetWholeX(bool whole) {
  wholeX_ = whole;
  update();
}

void PlotWidget::SetMarker(std::optional<double> x) {
  marker_ = x;
  update();
}

void PlotWidget::SetNumberText(std::function<QString(double)> number) {
  // Calling an empty std::function throws, so an empty one is replaced by the default here and
  // number_ can be called without a check.
  number_ = number ? std::move(number) : DefaultNumber;
  update();
}

void PlotWidget::SetDecimalSeparator(QChar separator) {
  separator_ = separator;
  update();
}

void PlotWidget::SetTickSpacing(QSize pixels) {
  // Arrange divides by both sides of this size, so neither may be zero.
  tickSpacing_ = pixels.expandedTo(QSize(1, 1));
  update();
}

void PlotWidget::SetWrapped(bool wrapped) {
  wrapped_ = wrapped;
  update();
}

void PlotWidget::SetLook(const Look& look) {
  look_ = look;
  update();
}

// Includes unnamed and empty series too, so a position in the result equals the index in series_;
// HoverAt relies on that. The pointers hold only until series_ changes.
std::vector<const PlotPoints*> PlotWidget::AllPoints() const {
  std::vector<const PlotPoints*> all;
  for (const Series& s : series_) all.push_back(&s.points);
  return all;
}

QString PlotWidget::LegendText(const Series& s) const {
  const LeftOut out = LeftOutOf(s.points, yScale_);
  QString text = s.name;
  if (out.notPositive > 0) text += tr(" (not shown, \u2264 0: %1)").arg(out.notPositive);
  if (out.notFinite > 0) text += tr(" (not shown, not finite: %1)").arg(out.notFinite);
  return text;
}

QString PlotWidget::TickLabel(double value, double step) const {
  return QString::fromStdString(TickText(value, step)).replace(QLatin1Char('.'), separator_);
}

// Works inwards: title and legend from the top, note, x label and tick labels from the bottom, and
// the plot gets what is left. The y axis must be settled before the x axis, because the width of
// its tick labels fixes the plot's left edge, and the plot's width then decides how many x ticks
// fit.
PlotWidget::Layout PlotWidget::Arrange(QSize size) const {
  Layout l;
  const QFontMetrics fm(font());
  const int h = fm.height(), w = size.width();
  int y = 2;
  const int textWidth = w - 2 * kMargin;
  // The height of a line of text: one line, or as many as it wraps onto.
  auto lineHeight = [&](const QFontMetrics& metrics, const QString& text) {
    return wrapped_ ? WrappedHeight(metrics, textWidth, text) : h;
  };
  if (!title_.isEmpty()) {
    QFont bold = font();
    bold.setBold(true);
    // Measured in bold because Paint draws the title in bold; the plain font could give too few
    // lines when wrapping.
    l.title = QRect(kMargin, y, textWidth, lineHeight(QFontMetrics(bold), title_));
    y += l.title.height();
  }
  // The series' entries flow along a line and wrap.
  int x = kMargin;
  for (std::size_t i = 0; i < series_.size(); ++i) {
    if (series_[i].name.isEmpty()) continue;
    const int width = kSwatch + 4 + fm.horizontalAdvance(LegendText(series_[i])) + 12;
    // With w = 200 and a first entry 110 wide, x is 114; a second one of 90 would end at 204, past
    // 196, and moves to the next line. An entry already at the margin stays there however long it
    // is, since a new line would give it no more room; it is cut to the width left and Paint
    // elides its text.
    if (x > kMargin && x + width > w - kMargin) {
      x = kMargin;
      y += h;
    }
    l.entries.push_back({QRect(x, y, std::min(width, w - kMargin - x), h), i});
    x += width;
  }
  if (!l.entries.empty()) y += h;
  for (const LegendLine& line : legendLines_) {
    l.lines.push_back(QRect(kMargin, y, textWidth, lineHeight(fm, line.text)));
    y += l.lines.back().height();
  }

  int bottom = size.height() - 2;
  if (!note_.isEmpty()) {
    const int noteHeight = lineHeight(fm, note_);
    bottom -= noteHeight;
    l.note = QRect(kMargin, bottom, textWidth, noteHeight);
  }
  if (!xLabel_.isEmpty()) {
    bottom -= h;
    l.xLabel = QRect(kMargin, bottom, w - 2 * kMargin, h);
  }
  bottom -= h + 3;  // the x tick labels
  // Half a text height is kept free because y tick labels are centred on their lines, and one at
  // the top edge reaches above the plot.
  const double top = y + 4 + h / 2.0;
  const double plotHeight = std::max(1.0, bottom - top);

  const std::optional<PlotExtent> extent = ExtentOf(AllPoints(), yScale_);
  l.frame.empty = !extent;
  // A fixed range counts only if it has a positive length and, on a logarithmic axis, starts above
  // 0; otherwise the range comes from the data as if none were set.
  const bool fixedY = yRange_ && (yScale_ == AxisScale::kLinear || yRange_->lo > 0) && yRange_->hi > yRange_->lo;
  const int yMax = std::max(2, static_cast<int>(plotHeight / tickSpacing_.height()));
  AxisRange yRange = fixedY ? *yRange_ : AxisRange{};
  // With neither a fixed range nor data, a linear axis keeps the default AxisRange, while a
  // logarithmic one takes 1 to 10, as its range must be positive.
  if (!fixedY && extent)
    yRange = yScale_ == AxisScale::kLog ? LogRange(extent->y.lo, extent->y.hi)
                                        : LinearRange(extent->y.lo, extent->y.hi, yMax);
  else if (!fixedY && yScale_ == AxisScale::kLog)
    yRange = {1, 10};
  if (yScale_ == AxisScale::kLog) {
    l.yTicks = LogTicks(yRange, yMax);
  } else {
    l.yTicks = LinearTicks(yRange, yMax);
    // Ticks are evenly spaced, so the first two give the step; with fewer than two it has to be
    // computed from the range.
    l.yStep = l.yTicks.size() > 1 ? l.yTicks[1] - l.yTicks[0] : RoundStep(yRange.hi - yRange.lo, yMax);
  }
  int labelWidth = 0;
  for (double v : l.yTicks)
    labelWidth = std::max(labelWidth, fm.horizontalAdvance(TickLabel(v, yScale_ == AxisScale::kLog ? v : l.yStep)));
  // The 6 pixels are the gap between labels and axis; PaintAxes ends its label boxes at the same
  // distance.
  const double left = kMargin + labelWidth + 6;
  // Three digit widths stay free on the right, because x labels are centred on their ticks and one
  // at the plot's edge hangs over it.
  const double right = w - kMargin - fm.horizontalAdvance(QLatin1Char('0')) * 3;
  l.frame.plot = QRectF(left, top, std::max(1.0, right - left), plotHeight);

  AxisRange xRange = xRange_ && xRange_->hi > xRange_->lo ? *xRange_ : AxisRange{};
  // Data at a single x, say only x = 5, has no width of its own, so its range is taken from
  // LinearRange instead of from the data as it stands.
  if (!(xRange_ && xRange_->hi > xRange_->lo) && extent)
    xRange = extent->x.hi > extent->x.lo ? extent->x : LinearRange(extent->x.lo, extent->x.hi, 2);
  const int xMax = std::max(2, static_cast<int>(l.frame.plot.width() / tickSpacing_.width()));
  l.xTicks = LinearTicks(xRange, xMax, wholeX_ ? 1 : 0);
  l.xStep = std::max(RoundStep(xRange.hi - xRange.lo, xMax), wholeX_ ? 1.0 : 0.0);
  l.frame.x = AxisMap(AxisScale::kLinear, xRange, l.frame.plot.left(), l.frame.plot.right());
  // Bottom comes before top because pixel rows grow downwards while values grow upwards.
  l.frame.y = AxisMap(yScale_, yRange, l.frame.plot.bottom(), l.frame.plot.top());
  return l;
}

PlotWidget::Frame PlotWidget::FrameFor(QSize size) const { return Arrange(size).frame; }

QImage PlotWidget::Render(QSize size) const {
  QImage image(size, QImage::Format_RGB32);
  // The screen's resolution, so the text takes the room Arrange gives it.
  image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  // At 96 dots per inch this is 96 / 0.0254 = 3779.5, set as 3780 dots per metre.
  image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  image.fill(look_.background);
  QPainter p(&image);
  // A painter on an image does not start with the widget's font, which is the one Arrange measures
  // with.
  p.setFont(font());
  Paint(p, size, false);
  return image;
}

void PlotWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, size(), true);
}

void PlotWidget::Paint(QPainter& p, QSize size, bool withHover) const {
  const Layout l = Arrange(size);
  const QFontMetrics fm(p.font());
  p.fillRect(QRect(QPoint(0, 0), size), look_.background);
  if (!title_.isEmpty()) {
    QFont bold = p.font();
    bold.setBold(true);
    p.save();
    p.setFont(bold);
    p.setPen(look_.text);
    DrawLineOfText(p, l.title, title_);
    p.restore();
  }
  for (const Layout::Entry& e : l.entries) {
    const Series& s = series_[e.series];
    const int mid = e.rect.center().y();
    p.setPen(QPen(s.colour, std::max(2.0, s.width), s.style));
    p.drawLine(e.rect.left(), mid, e.rect.left() + kSwatch, mid);
    p.setPen(s.colour);
    const QRect text = e.rect.adjusted(kSwatch + 4, 0, 0, 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(LegendText(s), Qt::ElideRight, text.width()));
  }
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    p.setPen(legendLines_[i].colour);
    DrawLineOfText(p, l.lines[i], legendLines_[i].text);
  }
  if (!note_.isEmpty()) {
    p.setPen(look_.text);
    DrawLineOfText(p, l.note, note_);
  }
  // Title, legend and note are already drawn at this point, so an empty plot keeps them and loses
  // only axes, series and hover.
  if (l.frame.empty) {
    p.setPen(look_.axis);
    p.drawText(l.frame.plot, Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    return;
  }
  PaintAxes(p, l);
  PaintSeries(p, l);
  if (withHover) PaintHover(p, l);
}

// Elides with the painter's current font, so the caller must set the font first, as Paint does for
// the bold title.
void PlotWidget::DrawLineOfText(QPainter& p, const QRect& rect, const QString& text) const {
  if (wrapped_)
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
  else
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

void PlotWidget::PaintAxes(QPainter& p, const Layout& l) const {
  const QRectF plot = l.frame.plot;
  const QFontMetrics fm(p.font());
  const int h = fm.height();
  for (double v : l.yTicks) {
    const double y = std::round(l.frame.y.ToPixel(v));
    p.setPen(look_.grid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(look_.text);
    // The step argument must be the one Arrange used when measuring, or a label could be wider
    // than the room kept for it. On a logarithmic axis that is the value itself, since its ticks
    // have no common step.
    const QString label = TickLabel(v, yScale_ == AxisScale::kLog ? v : l.yStep);
    p.drawText(QRectF(0, y - h / 2.0, plot.left() - 6, h), Qt::AlignRight | Qt::AlignVCenter, label);
  }
  for (double v : l.xTicks) {
    const double x = std::round(l.frame.x.ToPixel(v));
    p.setPen(look_.grid);
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setPen(look_.text);
    p.drawText(QRectF(x - 60, plot.bottom() + 3, 120, h), Qt::AlignHCenter | Qt::AlignTop, TickLabel(v, l.xStep));
  }
  p.setPen(look_.axis);
  // Value 0 across a linear plot that reaches both signs.
  const AxisRange yr = l.frame.y.Range();
  if (yScale_ == AxisScale::kLinear && yr.lo < 0 && yr.hi > 0) {
    const double y = std::round(l.frame.y.ToPixel(0));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  if (!l.xLabel.isNull()) {
    p.setPen(look_.text);
    p.drawText(l.xLabel, Qt::AlignHCenter | Qt::AlignVCenter, xLabel_);
  }
  // Unlike the series, the marker is drawn without a clip, so one outside the x range has to be
  // skipped here.
  if (marker_ && *marker_ >= l.frame.x.Range().lo && *marker_ <= l.frame.x.Range().hi) {
    const double x = l.frame.x.ToPixel(*marker_);
    p.setPen(QPen(look_.marker, 1, Qt::DashLine));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
}

void PlotWidget::PaintSeries(QPainter& p, const Layout& l) const {
  p.save();
  // One pixel more on each side keeps lines that run along the plot's edge from losing part of
  // their width. The surrounding save and restore keep the clip and the antialiasing away from the
  // hover label.
  p.setClipRect(l.frame.plot.adjusted(-1, -1, 1, 1));
  p.setRenderHint(QPainter::Antialiasing);
  for (const Series& s : series_) {
    p.setPen(QPen(s.colour, s.width, s.style, Qt::RoundCap, Qt::RoundJoin));
    // Segments, not one polyline: a wide pen strokes a long, self-crossing
    // polyline as one outline, many times slower.
    std::vector<QLineF> segments;
    // A series comes back as several lines where left-out values break it. A line of n points
    // gives n - 1 segments, so a single point gives none and needs the dot.
    for (const PlotPoints& line : DrawnLines(s.points, l.frame.x, l.frame.y)) {
      if (line.size() == 1) p.drawPoint(QPointF(line.front().x, line.front().y));  // a lone point, as a dot
      for (std::size_t i = 1; i < line.size(); ++i)
        segments.emplace_back(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
    }
    p.drawLines(segments.data(), static_cast<int>(segments.size()));
  }
  p.restore();
}

void PlotWidget::PaintHover(QPainter& p, const Layout& l) const {
  // The indexes are checked before use, so a hover that no longer matches the series draws
  // nothing.
  if (!hover_ || hover_->series >= series_.size() || hover_->index >= series_[hover_->series].points.size()) return;
  const PlotPoint& point = series_[hover_->series].points[hover_->index];
  const QPointF at(l.frame.x.ToPixel(point.x), l.frame.y.ToPixel(point.y));
  p.setPen(QPen(look_.text, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(at, 4, 4);
  const QString text = HoverText(*hover_);
  const QFontMetrics fm(p.font());
  QRectF box(0, 0, fm.horizontalAdvance(text) + 8, fm.height() + 4);
  box.moveTopRight(l.frame.plot.topRight() + QPointF(-2, 2));
  p.fillRect(box, look_.background);
  p.setPen(series_[hover_->series].colour);
  p.drawRect(box);
  p.drawText(box, Qt::AlignCenter, text);
}

// Uses the widget's present size, so it fits the picture on screen and not one rendered at another
// size. An empty plot has no hover, nor has a pixel with no point within kHoverReach.
std::optional<PlotWidget::Hover> PlotWidget::HoverAt(QPointF pixel) const {
  const Frame frame = FrameFor(size());
  if (frame.empty) return std::nullopt;
  const auto nearest = NearestTo(AllPoints(), frame.x, frame.y, pixel.x(), pixel.y(), kHoverReach);
  if (!nearest) return std::nullopt;
  return Hover{nearest->series, nearest->index};
}

// The indexes must be current: at() throws for one out of range. With the x label "step", whole x
// values and a point at x = 12, a series "E" of value 3.5 reads "E: 3.5 (step 12)" in the default
// number format.
QString PlotWidget::HoverText(const Hover& hover) const {
  const Series& s = series_.at(hover.series);
  const PlotPoint& point = s.points.at(hover.index);
  const QString x = wholeX_ ? QString::number(static_cast<long long>(std::llround(point.x))) : number_(point.x);
  const QString where = xLabel_.isEmpty() ? x : xLabel_ + QLatin1Char(' ') + x;
  if (s.name.isEmpty()) return QStringLiteral("%1 (%2)").arg(number_(point.y), where);
  // All three texts go into one arg call, so a "%2" inside a series name is not taken for a
  // placeholder.
  return tr("%1: %2 (%3)").arg(s.name, number_(point.y), where);
}

QString PlotWidget::ShownHoverText() const { return hover_ ? HoverText(*hover_) : QString(); }

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<Hover> hover = HoverAt(event->position());
  // The indexes are compared only when both hovers exist, since the first test has then ruled out
  // one without the other. Moves that stay on the same point end here and cost no repaint, which
  // would arrange and draw the whole plot again.
  const bool same = hover.has_value() == hover_.has_value() &&
                    (!hover || (hover->series == hover_->series && hover->index == hover_->index));
  if (same) return;
  hover_ = hover;
  update();
}

void PlotWidget::leaveEvent(QEvent*) {
  if (!hover_) return;
  hover_.reset();
  update();
}

}  // namespace velmora
