// Image1: charts of the force law for the easy square's parameters that
// follow the typed parameters, never fault and never show an error.

#include <algorithm>
#include <cmath>

#include "EditorFixture.h"
#include "appkit/WindowLook.h"
#include "editor/ForceChart.h"
#include "editor/ForceCurves.h"
#include "simulation/Checked.h"
#include "simulation/ForceLaw.h"
#include "simulation/X87.h"

namespace velmora::test {

namespace {

bool FlagsClear() { return (x87::StatusWord() & x87::kFaultFlags) == 0; }

// U(r) = s^(10 (2.5 - s^20) / s) with s = 1.029 r / P: the potential whose
// -dU/dr is the group term.
long double Potential(long double P, long double r) {
  const long double s = 1.029L / P * r;
  return std::pow(s, 10 * (2.5L - std::pow(s, 20.0L)) / s);
}

// The extremes of A * (T(B) + T(C) + T(D)) over 0 < r <= rMax, found apart
// from the chart's samples: a fine even scan, then a golden-section search in
// the scan step around the best point.
struct Extremes {
  long double lo, hi;
};

long double GroupSumAt(const GroupTermParameters& p, long double r) {
  return p.A * (GroupTerm<Extended>(p.B, r) + GroupTerm<Extended>(p.C, r) + GroupTerm<Extended>(p.D, r));
}

long double GoldenExtreme(const GroupTermParameters& p, long double a, long double b, int sign) {
  const long double g = (std::sqrt(5.0L) - 1) / 2;
  for (int i = 0; i < 200 && b - a > 1e-15L * b; ++i) {
    const long double c = b - g * (b - a), d = a + g * (b - a);
    if (sign * GroupSumAt(p, c) > sign * GroupSumAt(p, d))
      b = d;
    else
      a = c;
  }
  return GroupSumAt(p, (a + b) / 2);
}

Extremes TrueExtremes(const GroupTermParameters& p, long double rMax) {
  const int n = 200000;
  const long double step = rMax / n;
  int kLo = 1, kHi = 1;
  long double lo = GroupSumAt(p, step), hi = lo;
  for (int k = 2; k <= n; ++k) {
    const long double v = GroupSumAt(p, step * k);
    if (v < lo) lo = v, kLo = k;
    if (v > hi) hi = v, kHi = k;
  }
  auto refine = [&](int k, int sign, long double found) {
    const long double v = GoldenExtreme(p, step * std::max(k - 1, 1), std::min(step * (k + 1), rMax), sign);
    return sign * v > sign * found ? v : found;
  };
  return {refine(kLo, -1, lo), refine(kHi, 1, hi)};
}

}  // namespace

class ForceChartTest : public QObject {
  Q_OBJECT

 private slots:
  // A1 B1 e^(-B1/r) / r^2 peaks at r = B1 / 2 with 4 A1 e^-2 / B1.
  void groupOneCurveHasTheLawsPeak() {
    const auto curve = GroupOneCurve(2, 2.718L, 600);
    QVERIFY(curve);
    QCOMPARE(curve->rMax, 3 * 2.718);
    const auto peak = std::max_element(curve->values.begin(), curve->values.end());
    QCOMPARE(peak - curve->values.begin(), 99);  // r = 100 * rMax / 600 = B1 / 2
    QVERIFY(std::abs(curve->r[99] - 2.718 / 2) < 1e-12);
    QVERIFY(std::abs(*peak - 2 * 4 * std::exp(-2.0) / 2.718) < 1e-12);
    QVERIFY(FlagsClear());
  }

  // The group term is -dU/dr, scaled by A; group 3 has its own parameters.
  void groupTermCurvesFollowThePotential() {
    const GroupTermParameters g2{2, 0.3L, 0.671L, 1.2L};
    const GroupTermParameters g3{1, 0.3L, 0.671L, 1.25L};
    const auto curves = GroupTermCurvesOf(g2, g3, 400);
    QVERIFY(curves);
    const double rMax = 1.4 * 1.25 / 1.029;
    QVERIFY(std::abs(curves->group2.rMax - rMax) < 1e-15);
    // The even grid's sample 300 lies near 1.275, where only the D terms
    // matter.
    const long double r = static_cast<long double>(curves->group2.rMax) * 300 / 400;
    const auto at = std::find(curves->group2.r.begin(), curves->group2.r.end(), static_cast<double>(r));
    QVERIFY(at != curves->group2.r.end());
    const std::size_t k = static_cast<std::size_t>(at - curves->group2.r.begin());
    const long double h = 1e-7L;
    auto minusDerivative = [&](long double P) {
      return -(Potential(P, r + h) - Potential(P, r - h)) / (2 * h);
    };
    const double expected2 = static_cast<double>(2 * minusDerivative(1.2L));
    const double expected3 = static_cast<double>(minusDerivative(1.25L));
    QVERIFY(std::abs(expected2) > 1);
    QVERIFY(std::abs(curves->group2.values[k] - expected2) < 1e-5 * std::abs(expected2));
    QVERIFY(std::abs(curves->group3.values[k] - expected3) < 1e-5 * std::abs(expected3));
    QVERIFY(FlagsClear());
  }

  // A small parameter gives a peak narrower than the even grid's step; the
  // samples taken around each parameter's acting distance catch it, so the
  // labelled extremes are within 1 % of the true ones.
  void groupTermExtremesAreThoseOfTheLaw_data() {
    QTest::addColumn<long double>("B");
    QTest::addColumn<long double>("C");
    QTest::addColumn<long double>("D");
    QTest::newRow("easy square") << 0.3L << 0.671L << 1.2L;
    QTest::newRow("B = 0.05") << 0.05L << 0.671L << 1.2L;
    QTest::newRow("D = 12") << 0.3L << 0.671L << 12.0L;
    QTest::newRow("D = 12 with B, C near it") << 8.0L << 10.0L << 12.0L;
    QTest::newRow("B = 0.01, D = 20") << 0.01L << 1.0L << 20.0L;
  }
  void groupTermExtremesAreThoseOfTheLaw() {
    QFETCH(long double, B);
    QFETCH(long double, C);
    QFETCH(long double, D);
    const GroupTermParameters g2{1, B, C, D};
    const GroupTermParameters g3{-2, B, C, D};
    const auto curves = GroupTermCurvesOf(g2, g3);
    QVERIFY(curves);
    QVERIFY(FlagsClear());
    for (const auto& [curve, p] : {std::pair{&curves->group2, g2}, std::pair{&curves->group3, g3}}) {
      const Extremes truth = TrueExtremes(p, static_cast<long double>(curve->rMax));
      x87::ClearFlags();
      const auto [lo, hi] = std::minmax_element(curve->values.begin(), curve->values.end());
      qInfo("%s: drawn %.6g .. %.6g, true %.6g .. %.6g", QTest::currentDataTag(), *lo, *hi,
            static_cast<double>(truth.lo), static_cast<double>(truth.hi));
      QVERIFY(std::abs(*hi - static_cast<double>(truth.hi)) <= 0.01 * std::abs(static_cast<double>(truth.hi)));
      QVERIFY(std::abs(*lo - static_cast<double>(truth.lo)) <= 0.01 * std::abs(static_cast<double>(truth.lo)));
      QVERIFY(std::is_sorted(curve->r.begin(), curve->r.end()));
      QCOMPARE(curve->r.size(), curve->values.size());
      QVERIFY(curve->r.front() > 0 && curve->r.back() == curve->rMax);
    }
  }

  void valuesThatWouldFaultGiveNoCurve_data() {
    QTest::addColumn<int>("which");  // 0: group 1, 1: groups 2 and 3
    QTest::addColumn<long double>("a");
    QTest::addColumn<long double>("p");
    QTest::newRow("B2 = 0 divides by zero") << 1 << 1.0L << 0.0L;
    QTest::newRow("negative B2: ln of a negative") << 1 << 1.0L << -0.3L;
    QTest::newRow("huge B2 overflows the range") << 1 << 1.0L << 1e4932L;
    QTest::newRow("huge A1 overflows") << 0 << 1e4900L << 2.718L;
    QTest::newRow("NAN B1") << 0 << 1.0L << __builtin_nanl("");
  }
  void valuesThatWouldFaultGiveNoCurve() {
    QFETCH(int, which);
    QFETCH(long double, a);
    QFETCH(long double, p);
    if (which == 0) {
      QVERIFY(!GroupOneCurve(a, p));
    } else {
      QVERIFY(!GroupTermCurvesOf({a, p, 0.671L, 1.2L}, {1, 0.3L, 0.671L, 1.2L}));
      QVERIFY(!GroupTermCurvesOf({1, 0.3L, 0.671L, 1.2L}, {a, p, 0.671L, 1.2L}));
    }
    QVERIFY(FlagsClear());
  }

  // Nothing the user never set: both charts start empty, with a note.
  void startsEmpty() {
    ForceChart chart(',');
    QVERIFY(chart.GroupOne().values.empty());
    QVERIFY(chart.GroupTerms().group2.values.empty());
    QVERIFY(chart.GroupTerms().group3.values.empty());
  }

  // In the dialog the chart follows typed parameters; a text that does not
  // convert or a value that would fault keeps the last good curves, silently.
  void followsTypedParametersWithoutErrors() {
    EditorFixture f;
    auto* chart = f.Find<ForceChart>("Image1");
    f.Run([&] {
      // The first paint loads the state's zero parameters: a flat group 1
      // curve, while B2 = 0 would fault, so the group terms stay empty.
      QVERIFY(SameBits(chart->ShownB1(), 0.0L));
      QCOMPARE(chart->GroupOne().values, std::vector<double>(kCurveSamples, 0.0));
      QVERIFY(chart->GroupTerms().group2.values.empty());
      QVERIFY(!chart->GroupOneStale() && chart->GroupTermsStale());
      f.Type("EditA1", "2");
      f.Type("EditB1", "1,5");
      QVERIFY(SameBits(chart->ShownB1(), 1.5L));
      QCOMPARE(chart->GroupOne().rMax, 4.5);

      f.Type("EditA2", "1");
      f.Type("EditB2", "0,5");
      f.Type("EditC2", "0,6");
      f.Type("EditD2", "0,7");
      f.Type("EditA3", "1");
      f.Type("EditB3", "0,5");
      f.Type("EditC3", "0,6");
      f.Type("EditD3", "0,8");
      QVERIFY(SameBits(chart->ShownGroup2().D, 0.7L));
      QVERIFY(!chart->GroupTermsStale());
      const std::vector<double> good = chart->GroupTerms().group2.values;

      // Each keystroke counts, so every prefix of these texts is bad too.
      for (const char* bad : {"0", "-1", "abc", ".5", ""}) {
        f.Type("EditB2", bad);
        QCOMPARE(chart->GroupTerms().group2.values, good);
        QVERIFY(chart->GroupTermsStale());  // the legend shows it
        QVERIFY(FlagsClear());
      }
      f.Type("EditB1", "");
      QVERIFY(SameBits(chart->ShownB1(), 1.5L));
      QVERIFY(chart->GroupOneStale());
      QVERIFY(f.dialogs.shown().empty());
    });
  }

  // The v form of CheckBox4: A1 = B1 = 1 at r = 0.5 gives
  // -(1 - ln 0.5) * 0.5^2 * 4 = -1.693..., where the exponential form gives
  // e^-2 * 4 = 0.541.
  void groupOneFollowsTheFormSwitch() {
    const auto exponential = GroupOneCurve(1, 1, 600, false);
    const auto v = GroupOneCurve(1, 1, 600, true);
    QVERIFY(exponential && v);
    QVERIFY(std::abs(exponential->values[99] - 4 * std::exp(-2.0)) < 1e-12);
    QVERIFY(std::abs(v->values[99] + (1 - std::log(0.5)) * 0.25 * 4) < 1e-12);
    QVERIFY(FlagsClear());
  }

  // In the dialog the chart takes the main window's switches: the form, the
  // groups switched out and the pair factor of the scope.
  void theDialogsChartFollowsTheSwitches_data() {
    QTest::addColumn<bool>("vForm");
    QTest::addColumn<bool>("groupOneOut");
    QTest::addColumn<bool>("taoscope");
    QTest::newRow("exponential, Gravoscope") << false << false << false;
    QTest::newRow("v form, Taoscope") << true << false << true;
    QTest::newRow("group 1 out") << false << true << false;
  }
  void theDialogsChartFollowsTheSwitches() {
    QFETCH(bool, vForm);
    QFETCH(bool, groupOneOut);
    QFETCH(bool, taoscope);
    ForceSwitches switches;
    switches.vForm = vForm;
    switches.group1Off = groupOneOut;
    switches.taoscope = taoscope;
    EditorFixture f;
    f.state.taons.A1 = 1;
    f.state.taons.B1 = 1;
    f.dialog = std::make_unique<TEditDlg>(
        EditorContext{f.state, f.dialogs, nullptr, [] { return false; }, [switches] { return switches; }},
        f.StartFilePath());
    auto* chart = f.Find<ForceChart>("Image1");
    f.Run([&] {
      QCOMPARE(chart->ShowsVForm(), vForm);
      QCOMPARE(chart->PairFactor(), taoscope ? 1 : -1);
      // The upper chart shows the group 1 curve in yellow unless it is out.
      const QImage top = chart->grab().toImage().copy(0, 40, ForceChart::kWidth, ForceChart::kHeight / 2 - 60);
      int yellow = 0;
      for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
          if ((top.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) ++yellow;
      QCOMPARE(yellow > 0, !groupOneOut);
    });
    QVERIFY(f.dialogs.shown().empty());
    QVERIFY(FlagsClear());
  }

  // A negative B1 grows toward 1e62 as r goes to 0: the range is chosen so
  // that the curve over the distances shown keeps its shape, not a flat
  // line under the spike.
  void aNegativeB1KeepsTheCurvesShape() {
    ForceChart chart('.');
    QVERIFY(chart.ShowGroupOne(1, -1));
    QVERIFY(*std::min_element(chart.GroupOne().values.begin(), chart.GroupOne().values.end()) < -1e50);
    const QImage top = chart.grab().toImage().copy(0, 40, ForceChart::kWidth, ForceChart::kHeight / 2 - 60);
    int rows = 0;
    for (int y = 0; y < top.height(); ++y)
      for (int x = 0; x < top.width(); ++x)
        if (qRed(top.pixel(x, y)) > 120 && qGreen(top.pixel(x, y)) > 120 && qBlue(top.pixel(x, y)) < 60) {
          ++rows;
          break;
        }
    QVERIFY2(rows > top.height() / 3, qPrintable(QString::number(rows)));
    QVERIFY(FlagsClear());
  }

  // B = 0.01 peaks near r = 0 at about 2700, C = 1 at about 27, D = 20 at
  // about 1.4: over the range of all values the D term, most of the
  // distances shown, would be a flat line. The range is taken without the
  // small distances, so the D peak spans a good part of the lower chart.
  void aNarrowPeakDoesNotFlattenTheGroupTerms() {
    ForceChart chart('.');
    QVERIFY(chart.ShowGroupTerms({1, 0.01L, 1, 20}, {0, 0.01L, 1, 20}));
    QVERIFY(*std::max_element(chart.GroupTerms().group2.values.begin(), chart.GroupTerms().group2.values.end()) >
            1000);
    // The lower chart right of the small parameters' peaks (x >= 40).
    const int top = ForceChart::kHeight / 2 + 40;
    const QImage lower = chart.grab().toImage().copy(40, top, ForceChart::kWidth - 46, ForceChart::kHeight - top - 16);
    const QRgb group2 = GroupColour(2).rgb() & 0xFFFFFF;
    int rows = 0;
    for (int y = 0; y < lower.height(); ++y)
      for (int x = 0; x < lower.width(); ++x)
        if ((lower.pixel(x, y) & 0xFFFFFF) == group2) {
          ++rows;
          break;
        }
    QVERIFY2(rows > lower.height() / 3, qPrintable(QString::number(rows)));
    QVERIFY(FlagsClear());
  }
};

VELMORA_QTEST("ForceChartTest", ForceChartTest);

}  // namespace velmora::test

#include "ForceChartTest.moc"

