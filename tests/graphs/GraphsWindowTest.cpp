// The graphs window: the checked curves drawn and the unchecked not, live
// updates held to the frame, the CSV equal to the runner's --observables,
// the PNG saved and a failed save reported with no file left.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "QtTests.h"
#include "ScriptedDialogs.h"
#include "BatchRun.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/LatticeFixture.h"
#include "graphs/GraphsWindow.h"

namespace velmora::test {

namespace {

// Quantities whose curves are far apart: kinetic energy 10 + step in total,
// 6 + step for group 1, radius of gyration 2, no smallest distance.
Observables Sample(long long step) {
  Observables o;
  o.present = 60;
  o.kinetic = 10 + step;
  o.kineticOfGroup = {6.0L + step, 3, 1};
  o.momentum = {3, 4, 0};
  o.radiusOfGyration = 2;
  return o;
}

std::string Bytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

QColor ColourOf(const char* key) {
  for (const GraphCurve& c : kGraphCurves)
    if (std::string(c.key) == key) return QColor(c.colour.Red, c.colour.Green, c.colour.Blue);
  return {};
}

// Whether a pixel is `colour` drawn over the black background at half
// strength or more: the curves are antialiased lines one pixel wide.
bool Tinted(QColor pixel, QColor colour) {
  const int top = std::max({colour.red(), colour.green(), colour.blue()});
  const double strength = static_cast<double>(std::max({pixel.red(), pixel.green(), pixel.blue()})) / top;
  if (strength < 0.5) return false;
  auto near = [strength](int drawn, int full) { return std::abs(drawn - strength * full) <= 3; };
  return near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) && near(pixel.blue(), colour.blue());
}

// Pixels of `colour` inside the plot area (the legend and the tick labels
// lie outside it, the axes on its edge).
int CountInPlot(const QImage& image, const PlotWidget::Frame& frame, QColor colour) {
  const QRect plot = frame.plot.toAlignedRect().adjusted(2, 2, -2, -2);
  int n = 0;
  for (int y = plot.top(); y <= plot.bottom(); ++y)
    for (int x = plot.left(); x <= plot.right(); ++x) n += Tinted(image.pixelColor(x, y), colour) ? 1 : 0;
  return n;
}

bool ColourNear(const QImage& image, QColor colour, double x, double y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
      if (image.rect().contains(p) && Tinted(image.pixelColor(p), colour)) return true;
    }
  return false;
}

QAction* MenuAction(QMenu& menu, const char* name) {
  for (QAction* action : menu.actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

}  // namespace

class GraphsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theCheckedCurvesAreDrawnAndTheUncheckedNot() {
    ObservablesHistory history;
    for (long long step = 0; step <= 40; step += 10) history.Append(step, Sample(step));
    ScriptedDialogs dialogs;
    GraphsWindow window(history, dialogs);
    window.show();
    window.CurveBox(0)->setChecked(false);  // total kinetic energy
    window.CurveBox(5)->setChecked(true);   // radius of gyration
    window.Refresh();
    PlotWidget* plot = window.Plot();
    QImage image = plot->Render(plot->size());
    PlotWidget::Frame frame = plot->FrameFor(plot->size());
    const QColor rg = ColourOf("radius_of_gyration"), k1 = ColourOf("kinetic_energy_1");
    QVERIFY(ColourNear(image, rg, frame.x.ToPixel(20), frame.y.ToPixel(2)));
    QCOMPARE(CountInPlot(image, frame, k1), 0);
    QCOMPARE(CountInPlot(image, frame, ColourOf("kinetic_energy")), 0);

    window.CurveBox(1)->click();  // group 1 on
    image = plot->Render(plot->size());
    frame = plot->FrameFor(plot->size());
    QVERIFY(ColourNear(image, k1, frame.x.ToPixel(30), frame.y.ToPixel(36)));
    QVERIFY(ColourNear(image, rg, frame.x.ToPixel(30), frame.y.ToPixel(2)));
    // The smallest distance has no value: checked, it draws nothing but its
    // legend entry.
    window.CurveBox(6)->click();
    QCOMPARE(plot->SeriesShown().size(), 3u);
    QVERIFY(plot->SeriesShown().back().points.empty());

    window.LogButton()->click();
    QCOMPARE(plot->YScale(), AxisScale::kLog);
  }

  // The window watches the history while it shows; a burst of samples
  // redraws once at once and once more at the end of the frame.
  void followsTheHistoryAtMostOnceAFrame() {
    ObservablesHistory history;
    ScriptedDialogs dialogs;
    {
      GraphsWindow window(history, dialogs);
      QVERIFY(!history.Watched());
      window.show();
      QVERIFY(history.Watched());
      QVERIFY(window.Plot()->SeriesShown().front().points.empty());
      QTest::qWait(2 * RepaintThrottle::kFrameMilliseconds);
      history.Append(0, Sample(0));
      QCOMPARE(window.Plot()->SeriesShown().front().points.size(), 1u);
      history.Append(1, Sample(1));
      history.Append(2, Sample(2));
      QCOMPARE(window.Plot()->SeriesShown().front().points.size(), 1u);
      QTRY_COMPARE(window.Plot()->SeriesShown().front().points.size(), 3u);
      history.Clear();
      QTRY_VERIFY(window.Plot()->SeriesShown().front().points.empty());
      window.hide();
      QVERIFY(!history.Watched());
    }
    history.Append(0, Sample(0));  // the closed window is no longer told
  }

  // The window's CSV is the runner's --observables for the same run.
  void theNumbersAreTheRunnersRows() {
    QTemporaryDir dir;
    const std::string start = dir.filePath("start.velm").toStdString();
    TaonState st = MakeLatticeFixture();
    st.Present[7] = 0;
    RecordBuffer buffer;
    WriteDocument(start, st, buffer);
    auto run = [](const std::vector<std::string>& args) {
      std::ostringstream out, err;
      return RunBatch(args, out, err, false);
    };
    ObservablesHistory history;
    for (int steps : {0, 2, 4}) {
      const std::string end = dir.filePath("end.velm").toStdString();
      QCOMPARE(run({start, "--steps", std::to_string(steps), "--out", end}), kExitOk);
      TaonState after;
      after.TaonCount = 60;
      ReadDocument(end, buffer, OpenStyle::Strict);
      UnpackRecord(buffer, after);
      history.Append(steps, ObservablesOf(after));
    }
    const QString csv = dir.filePath("q.csv");
    QCOMPARE(run({start, "--steps", "4", "--every", "2", "--observables", csv.toStdString()}), kExitOk);

    ScriptedDialogs dialogs;
    GraphsWindow window(history, dialogs);
    const QString saved = dir.filePath("graphs.csv");
    dialogs.AnswerSave(saved.toStdString());
    const std::unique_ptr<QMenu> menu = window.MakeContextMenu();
    MenuAction(*menu, "SaveGraphsNumbers")->trigger();
    QCOMPARE(dialogs.unexpected(), 0);
    QVERIFY(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());
    const std::string numbers = Bytes(saved);
    QCOMPARE(numbers, Bytes(csv));
    QCOMPARE(std::count(numbers.begin(), numbers.end(), '\n'), 4);  // the header and steps 0, 2, 4
  }

  void savesThePictureAndReportsAFailedSave() {
    ObservablesHistory history;
    for (long long step = 0; step <= 40; step += 10) history.Append(step, Sample(step));
    ScriptedDialogs dialogs;
    GraphsWindow window(history, dialogs);
    window.show();
    QTemporaryDir dir;
    const QString png = dir.filePath("graphs.png");
    const QString missing = dir.filePath("no-such-folder/graphs.png");
    dialogs.AnswerSave(png.toStdString());
    dialogs.AnswerSave(missing.toStdString());
    const std::unique_ptr<QMenu> menu = window.MakeContextMenu();
    QAction* save = MenuAction(*menu, "SaveGraphsPicture");
    save->trigger();
    QVERIFY(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());
    QImage image;
    QVERIFY(image.load(png, "PNG"));
    QCOMPARE(image.size(), window.Plot()->size());
    QVERIFY(CountInPlot(image, window.Plot()->FrameFor(image.size()), ColourOf("kinetic_energy")) > 0);

    save->trigger();
    const std::vector<QString> errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
    QCOMPARE(errors.size(), 1u);
    QVERIFY2(errors[0].contains(missing), qPrintable(errors[0]));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(dialogs.unexpected(), 0);
  }
};

VELMORA_QTEST("GraphsWindowTest", GraphsWindowTest);

}  // namespace velmora::test

#include "GraphsWindowTest.moc"
