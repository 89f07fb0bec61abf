#include "editor/ForceChart.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <QVBoxLayout>

#include "appkit/WindowLook.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// Where a curve that grows without bound toward r = 0 is given its range,
// as a share of the distances shown.
constexpr double kShapeFrom = 0.1;
// The group terms peak at about 1 / P: a small P's peak near r = 0 can
// stand thousands of times above the largest P's curve, which would be
// drawn flat. When the whole range is more than this many times as tall as
// the range from kShapeFrom on, the latter is taken.
constexpr double kFlattening = 10;
// Room above and below the values, as a share of their range.
constexpr double kPad = 0.06;
constexpr double kFontPoints = 7.5;
// Ticks closer than the plotting widget's own, for the small font.
const QSize kTickSpacing(40, 20);
const QColor kText(255, 255, 255);
// A legend line whose curve no longer follows the fields.
const QColor kStale(150, 150, 150);
const QColor kBetween(64, 64, 64);

struct Shown {
  const ForceCurve* curve;
  QColor colour;
  double width;
  Qt::PenStyle style;
};

// How the vertical range is chosen: from every value, from the distances
// from kShapeFrom * rMax on (a curve that grows without bound toward r = 0
// keeps its shape visible), or from those distances only when the values
// before them would flatten the rest.
enum class RangeRule { kAll, kShape, kShapeIfFlattened };

// The values a chart's range is made for (always including 0), and those
// of all its samples.
struct ValueRanges {
  double lo = 0, hi = 0;
  double allLo = 0, allHi = 0;
  double shapeFrom = 0;
};

// The smallest and largest drawn value at distances from rFrom on, with 0.
std::pair<double, double> ValuesFrom(const std::vector<Shown>& shown, double factor, double rFrom) {
  double lo = 0, hi = 0;
  for (const Shown& s : shown)
    for (std::size_t k = 0; k < s.curve->values.size(); ++k) {
      if (s.curve->r[k] < rFrom) continue;
      lo = std::min(lo, factor * s.curve->values[k]);
      hi = std::max(hi, factor * s.curve->values[k]);
    }
  return {lo, hi};
}

ValueRanges RangesOf(const std::vector<Shown>& shown, double factor, RangeRule rule) {
  ValueRanges v;
  v.shapeFrom = rule == RangeRule::kAll ? 0 : kShapeFrom * shown.front().curve->rMax;
  std::tie(v.lo, v.hi) = ValuesFrom(shown, factor, v.shapeFrom);
  std::tie(v.allLo, v.allHi) = ValuesFrom(shown, factor, 0);
  if (rule == RangeRule::kShapeIfFlattened && v.allHi - v.allLo <= kFlattening * (v.hi - v.lo)) {
    v.lo = v.allLo;
    v.hi = v.allHi;
  }
  return v;
}

PlotPoints PointsOf(const ForceCurve& curve, double factor) {
  PlotPoints points;
  points.reserve(curve.values.size());
  for (std::size_t k = 0; k < curve.values.size(); ++k) points.push_back({curve.r[k], factor * curve.values[k]});
  return points;
}

// Puts the curves, drawn with the pair factor, on a plot with the legend
// lines, the line of the values the range was made for, and a note of the
// values beyond it. No curve leaves the plot to its empty text.
void ShowCurves(PlotWidget& plot, const std::vector<Shown>& shown, double factor, RangeRule rule,
                std::vector<PlotWidget::LegendLine> legend, const std::function<QString(double)>& number) {
  std::vector<PlotWidget::Series> series;
  for (const Shown& s : shown) series.push_back({QString(), s.colour, PointsOf(*s.curve, factor), s.width, s.style});
  QString note;
  if (shown.empty() || shown.front().curve->values.empty()) {
    plot.SetXRange(std::nullopt);
    plot.SetYRange(std::nullopt);
  } else {
    const double rMax = shown.front().curve->rMax;
    const ValueRanges v = RangesOf(shown, factor, rule);
    const double pad = v.hi == v.lo ? 1 : (v.hi - v.lo) * kPad;
    plot.SetXRange(AxisRange{0, rMax});
    plot.SetYRange(AxisRange{v.lo - pad, v.hi + pad});
    const QString extremes = ForceChart::tr("%1 to %2 for 0 < r \u2264 %3");
    legend.push_back({extremes.arg(number(v.lo), number(v.hi), number(rMax)), kText});
    if (v.allLo < v.lo || v.allHi > v.hi) {
      QString beyond = v.allLo < v.lo ? number(v.allLo) : QString();
      if (v.allHi > v.hi)
        beyond = beyond.isEmpty() ? number(v.allHi) : ForceChart::tr("%1 and %2").arg(beyond, number(v.allHi));
      note = ForceChart::tr("off the chart at r < %1: to %2").arg(number(v.shapeFrom), beyond);
    }
  }
  plot.SetSeries(std::move(series));
  plot.SetLegendLines(std::move(legend));
  plot.SetNote(note);
}

PlotWidget* MakePlot(QWidget* parent, char separator, const QString& name) {
  auto* plot = new PlotWidget(parent);
  QFont font = plot->font();
  font.setPointSizeF(kFontPoints);
  plot->setFont(font);
  plot->setAccessibleName(name);
  plot->SetTickSpacing(kTickSpacing);
  plot->SetWrapped(true);
  plot->SetXLabel(QStringLiteral("r"));
  const QChar sep = QChar::fromLatin1(separator);
  plot->SetDecimalSeparator(sep);
  plot->SetNumberText([sep](double v) { return QString::number(v, 'g', 6).replace(QLatin1Char('.'), sep); });
  return plot;
}

// Legends of curves that no longer follow the fields are grey.
QColor LegendColour(bool stale, QColor colour) { return stale ? kStale : colour; }

}  // namespace

ForceChart::ForceChart(char decimalSeparator, QWidget* parent)
    : QWidget(parent),
      separator_(decimalSeparator),
      groupOnePlot_(MakePlot(this, decimalSeparator, tr("Group 1 force chart"))),
      groupTermsPlot_(MakePlot(this, decimalSeparator, tr("Groups 2 and 3 force chart"))) {
  setFixedSize(kWidth, kHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBetween);
  setPalette(palette);
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(groupOnePlot_);
  column->addWidget(groupTermsPlot_);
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
  ShowGroupOnePlot();
  return true;
}

bool ForceChart::ShowGroupTerms(const GroupTermParameters& group2,
                                const GroupTermParameters& group3) {
  auto curves = GroupTermCurvesOf(group2, group3);
  if (!curves) return false;
  groupTerms_ = std::move(*curves);
  group2_ = group2;
  group3_ = group3;
  ShowGroupTermsPlot();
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

QString ForceChart::ShortNumber(double value) const {
  return QString::number(value, 'g', 3).replace(QLatin1Char('.'), QChar::fromLatin1(separator_));
}

QString ForceChart::FactorText() const {
  return switches_.taoscope ? tr("q = +1 (Taoscope, even pairs; odd: -1)") : tr("q = -1 (Gravoscope)");
}

void ForceChart::Redraw() {
  ShowGroupOnePlot();
  ShowGroupTermsPlot();
}

void ForceChart::ShowGroupOnePlot() {
  PlotWidget& plot = *groupOnePlot_;
  plot.SetTitle(vFormShown_ ? tr("Group 1, v form: -(1 - ln r) r^(B1/r) A1 B1 / r\u00B2")
                            : tr("Group 1: A1 B1 e^(-B1/r) / r\u00B2"));
  plot.SetEmptyText(switches_.group1Off ? tr("Group 1 is switched out.") : tr("No curve yet: type A1 and B1."));
  std::vector<Shown> shown;
  if (!switches_.group1Off) shown.push_back({&groupOne_, GroupColour(1), 1.5, Qt::SolidLine});
  ShowCurves(plot, shown, PairFactor(),
             // A negative B1 grows without bound toward r = 0.
             b1_ < 0 ? RangeRule::kShape : RangeRule::kAll,
             {{"A1 = " + Number(a1_) + "   B1 = " + Number(b1_), LegendColour(groupOneStale_, GroupColour(1))},
              {switches_.group1Off ? tr("group 1 out (PE, E-out)") : FactorText(), kText}},
             [this](double v) { return ShortNumber(v); });
}

void ForceChart::ShowGroupTermsPlot() {
  PlotWidget& plot = *groupTermsPlot_;
  auto params = [this](const char* g, const GroupTermParameters& p) {
    return QString("%1: A %2, B %3, C %4, D %5").arg(g, Number(p.A), Number(p.B), Number(p.C), Number(p.D));
  };
  std::vector<Shown> shown;
  if (!switches_.group2Off) shown.push_back({&groupTerms_.group2, GroupColour(2), 3.0, Qt::SolidLine});
  if (!switches_.group3Off) shown.push_back({&groupTerms_.group3, GroupColour(3), 1.2, Qt::DashLine});
  const QString out = switches_.group2Off && switches_.group3Off ? tr("groups 2, 3 out")
                      : switches_.group2Off                      ? tr("group 2 out (PES1-out)")
                      : switches_.group3Off                      ? tr("group 3 out (PES2-out)")
                                                                 : QString();
  plot.SetTitle(tr("Groups 2, 3: A (T(B) + T(C) + T(D))"));
  plot.SetEmptyText(shown.empty() ? tr("Groups 2 and 3 are switched out.")
                                  : tr("No curve yet: B, C and D of both groups must be above 0."));
  ShowCurves(plot, shown, PairFactor(), RangeRule::kShapeIfFlattened,
             {{params("2", group2_), LegendColour(groupTermsStale_, GroupColour(2))},
              {params("3", group3_), LegendColour(groupTermsStale_, GroupColour(3))},
              {out.isEmpty() ? FactorText() : out + ", " + FactorText(), kText}},
             [this](double v) { return ShortNumber(v); });
}

}  // namespace velmora
