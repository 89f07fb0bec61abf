#include "editor/ForceChart.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "appkit/WindowLook.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

const QColor kBackground(0, 0, 0);
// Where a curve that grows without bound toward r = 0 is given its range,
// as a share of the distances shown.
constexpr double kShapeFrom = 0.1;
// The group terms peak at about 1 / P: a small P's peak near r = 0 can
// stand thousands of times above the largest P's curve, which would be
// drawn flat. When the whole range is more than this many times as tall as
// the range from kShapeFrom on, the latter is taken.
constexpr double kFlattening = 10;
const QColor kAxis(128, 128, 128);
const QColor kText(255, 255, 255);

struct Series {
  const ForceCurve* curve;
  QColor colour;
  Qt::PenStyle style;
  double width;
  double factor;  // the pair factor the values are drawn with
};

struct LegendLine {
  QString text;
  QColor colour;
};

// Value range of all series at distances from rFrom on, always including 0.
std::pair<double, double> ValueRange(const std::vector<Series>& series, double rFrom = 0) {
  double lo = 0, hi = 0;
  for (const Series& s : series)
    for (std::size_t k = 0; k < s.curve->values.size(); ++k) {
      if (s.curve->r[k] < rFrom) continue;
      lo = std::min(lo, s.factor * s.curve->values[k]);
      hi = std::max(hi, s.factor * s.curve->values[k]);
    }
  return {lo, hi};
}

class Panel {
 public:
  Panel(QPainter& painter, QRect area, std::function<QString(double)> number)
      : p_(painter), area_(area), number_(std::move(number)) {}

  // How the vertical range is chosen: from every value, from the distances
  // from kShapeFrom * rMax on (a curve that grows without bound toward
  // r = 0 keeps its shape visible), or from those distances only when the
  // values before them would flatten the rest. The values beyond the range
  // are named.
  enum class Range { kAll, kShape, kShapeIfFlattened };

  // `note` is written in place of a plot when no series has values.
  void Draw(const QString& title, const std::vector<LegendLine>& legend,
            const std::vector<Series>& series, const QString& note, Range range = Range::kAll) {
    range_ = range;
    p_.fillRect(area_, kBackground);
    const QFontMetrics fm = p_.fontMetrics();
    int y = area_.top() + 2;
    QFont bold = p_.font();
    bold.setBold(true);
    p_.save();
    p_.setFont(bold);
    p_.setPen(kText);
    p_.drawText(QRect(area_.left() + 4, y, area_.width() - 8, fm.height()), Qt::AlignLeft, title);
    p_.restore();
    y += fm.height();
    for (const LegendLine& line : legend) {
      p_.setPen(line.colour);
      p_.drawText(QRect(area_.left() + 4, y, area_.width() - 8, fm.height()), Qt::AlignLeft,
                  fm.elidedText(line.text, Qt::ElideRight, area_.width() - 8));
      y += fm.height();
    }
    const QRect plot(area_.left() + 6, y + 4, area_.width() - 12,
                     area_.bottom() - fm.height() - 4 - (y + 4));
    if (series.empty() || series.front().curve->values.empty()) {
      p_.setPen(kAxis);
      p_.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, note);
      return;
    }
    DrawPlot(plot, series, fm);
  }

 private:
  void DrawPlot(QRect plot, const std::vector<Series>& series, const QFontMetrics& fm) {
    // The ends are labelled with the extremes; the drawing leaves a margin.
    const double rMax = series.front().curve->rMax;
    const double shapeFrom = range_ == Range::kAll ? 0 : kShapeFrom * rMax;
    auto [lo, hi] = ValueRange(series, shapeFrom);
    const auto [allLo, allHi] = ValueRange(series);
    if (range_ == Range::kShapeIfFlattened && allHi - allLo <= kFlattening * (hi - lo)) {
      lo = allLo;
      hi = allHi;
    }
    const double pad = hi == lo ? 1 : (hi - lo) * 0.06;
    const double bottom = lo - pad, top = hi + pad;
    // Points beyond the range are held just outside the plot, which clips
    // them: a painter path takes no coordinates of 1e60.
    auto toY = [&](double v) {
      const double y = plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
      return std::clamp(y, plot.top() - 10.0, plot.bottom() + 10.0);
    };
    auto toX = [&](double r) { return plot.left() + r / rMax * plot.width(); };

    // Axes: value 0 across, r = 0 up; the ends labelled.
    p_.setPen(kAxis);
    p_.drawLine(QPointF(plot.left(), toY(0)), QPointF(plot.right(), toY(0)));
    p_.drawLine(plot.bottomLeft(), plot.topLeft());
    p_.setPen(kText);
    p_.drawText(QPointF(plot.left() + 3, plot.top() + fm.ascent()), number_(hi));
    p_.drawText(QPointF(plot.left() + 3, plot.bottom()), number_(lo));
    const int labelTop = plot.bottom() + 3;
    p_.drawText(QRect(plot.left() - 4, labelTop, 40, fm.height()), Qt::AlignLeft, "0");
    p_.drawText(QRect(plot.left(), labelTop, plot.width(), fm.height()), Qt::AlignHCenter, "r");
    p_.drawText(QRect(plot.right() - 80, labelTop, 84, fm.height()), Qt::AlignRight,
                number_(rMax));
    if (allLo < lo || allHi > hi) {
      QString beyond = allLo < lo ? number_(allLo) : QString();
      if (allHi > hi)
        beyond = beyond.isEmpty() ? number_(allHi) : ForceChart::tr("%1 and %2").arg(beyond, number_(allHi));
      p_.drawText(QRect(plot.left() + 3, plot.top() + fm.height(), plot.width() - 3, fm.height() * 2),
                  Qt::AlignRight | Qt::TextWordWrap,
                  ForceChart::tr("off the chart at r < %1: to %2").arg(number_(shapeFrom), beyond));
    }

    p_.save();
    p_.setClipRect(plot);
    p_.setRenderHint(QPainter::Antialiasing);
    for (const Series& s : series) {
      QPainterPath path;
      const auto& values = s.curve->values;
      for (std::size_t k = 0; k < values.size(); ++k) {
        const QPointF point(toX(s.curve->r[k]), toY(s.factor * values[k]));
        if (k == 0)
          path.moveTo(point);
        else
          path.lineTo(point);
      }
      p_.setPen(QPen(s.colour, s.width, s.style));
      p_.drawPath(path);
    }
    p_.restore();
  }

  QPainter& p_;
  QRect area_;
  Range range_ = Range::kAll;
  std::function<QString(double)> number_;
};

}  // namespace

ForceChart::ForceChart(char decimalSeparator, QWidget* parent)
    : QWidget(parent), separator_(decimalSeparator) {
  setFixedSize(kWidth, kHeight);
  Redraw();
}

void ForceChart::SetSwitches(const ForceSwitches& switches) {
  const bool same = switches.group1Off == switches_.group1Off && switches.group2Off == switches_.group2Off &&
                    switches.group3Off == switches_.group3Off && switches.vForm == switches_.vForm &&
                    switches.taoscope == switches_.taoscope;
  switches_ = switches;
  if (!same) Redraw();
}

bool ForceChart::ShowGroupOne(Extended A1, Extended B1) {
  auto curve = GroupOneCurve(A1, B1, kCurveSamples, switches_.vForm);
  if (!curve) return false;
  groupOne_ = std::move(*curve);
  a1_ = A1;
  b1_ = B1;
  vFormShown_ = switches_.vForm;
  Redraw();
  return true;
}

bool ForceChart::ShowGroupTerms(const GroupTermParameters& group2,
                                const GroupTermParameters& group3) {
  auto curves = GroupTermCurvesOf(group2, group3);
  if (!curves) return false;
  groupTerms_ = std::move(*curves);
  group2_ = group2;
  group3_ = group3;
  Redraw();
  return true;
}

void ForceChart::SetStale(bool groupOne, bool groupTerms) {
  if (groupOne == groupOneStale_ && groupTerms == groupTermsStale_) return;
  groupOneStale_ = groupOne;
  groupTermsStale_ = groupTerms;
  Redraw();
}

QString ForceChart::Number(Extended value) const {
  return QString::fromStdString(FloatToText(value, separator_));
}

void ForceChart::Redraw() {
  image_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
  image_.fill(QColor(64, 64, 64));
  QPainter p(&image_);
  QFont font = p.font();
  font.setPointSizeF(7.5);
  p.setFont(font);
  const QChar sep = QChar::fromLatin1(separator_);
  auto shortNumber = [sep](double v) { return QString::number(v, 'g', 3).replace('.', sep); };

  const int half = kHeight / 2;
  const double q = PairFactor();
  const QString factor = switches_.taoscope ? tr("q = +1 (Taoscope, even pairs; odd: -1)")
                                            : tr("q = -1 (Gravoscope)");
  Panel top(p, QRect(0, 0, kWidth, half - 1), shortNumber);
  // Legends of curves that no longer follow the fields are grey.
  auto legendColour = [](bool stale, QColor colour) { return stale ? QColor(150, 150, 150) : colour; };
  const QString groupOneTitle = vFormShown_ ? tr("Group 1, v form: -(1 - ln r) r^(B1/r) A1 B1 / r\u00B2")
                                            : tr("Group 1: A1 B1 e^(-B1/r) / r\u00B2");
  std::vector<Series> groupOne;
  if (!switches_.group1Off) groupOne.push_back({&groupOne_, GroupColour(1), Qt::SolidLine, 1.5, q});
  top.Draw(groupOneTitle,
           {{"A1 = " + Number(a1_) + "   B1 = " + Number(b1_), legendColour(groupOneStale_, GroupColour(1))},
            {switches_.group1Off ? tr("group 1 out (PE, E-out)") : factor, kText}},
           groupOne,
           switches_.group1Off ? tr("Group 1 is switched out.")
                               : tr("No curve yet: type A1 and B1."),
           // A negative B1 grows without bound toward r = 0.
           b1_ < 0 ? Panel::Range::kShape : Panel::Range::kAll);

  auto params = [this](const char* g, const GroupTermParameters& q) {
    return QString("%1: A %2, B %3, C %4, D %5")
        .arg(g, Number(q.A), Number(q.B), Number(q.C), Number(q.D));
  };
  std::vector<Series> groupTerms;
  if (!switches_.group2Off) groupTerms.push_back({&groupTerms_.group2, GroupColour(2), Qt::SolidLine, 3.0, q});
  if (!switches_.group3Off) groupTerms.push_back({&groupTerms_.group3, GroupColour(3), Qt::DashLine, 1.2, q});
  QString shown = switches_.group2Off && switches_.group3Off ? tr("groups 2, 3 out")
                  : switches_.group2Off                      ? tr("group 2 out (PES1-out)")
                  : switches_.group3Off                      ? tr("group 3 out (PES2-out)")
                                                             : QString();
  Panel bottom(p, QRect(0, half + 1, kWidth, kHeight - half - 1), shortNumber);
  bottom.Draw(tr("Groups 2, 3: A (T(B) + T(C) + T(D))"),
              {{params("2", group2_), legendColour(groupTermsStale_, GroupColour(2))},
               {params("3", group3_), legendColour(groupTermsStale_, GroupColour(3))},
               {shown.isEmpty() ? factor : shown + ", " + factor, kText}},
              groupTerms,
              groupTerms.empty() ? tr("Groups 2 and 3 are switched out.")
                                 : tr("No curve yet: B, C and D of both groups must be above 0."),
              Panel::Range::kShapeIfFlattened);
  update();
}

void ForceChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

}  // namespace velmora
