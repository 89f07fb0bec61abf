// View > Graphs in the window: the numbers saved after a run are the bytes
// velmora-batch --observables writes for the same document and switches;
// the curves grow while the window shows and nothing is sampled while it is
// closed; another document clears them; a run on from a past step drops
// the later samples, also while closed; the marker follows the step the
// timeline shows.

#include <algorithm>
#include <sstream>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "AppFixture.h"
#include "BatchRun.h"
#include "QtTests.h"
#include "app/seeing/GraphsWiring.h"
#include "graphs/GraphsWindow.h"
#include "documents/ObservablesCsv.h"
#include "simulation/Observables.h"

namespace velmora {

using test::AppFixture;

namespace {

TaonState Cloud(int n) {
  TaonState s = test::RestingTaons(n, 0.002L);
  for (int i = 1; i <= n; ++i) {
    s.VeloX[i] = 0.02L * i;
    s.VeloY[i] = -0.01L * (i % 5);
    s.VeloZ[i] = 0.03L * (i % 3) - 0.03L;
    s.SyncWorkingCopies(i);
  }
  return s;
}

std::string StartOn(AppFixture& f, const TaonState& state) {
  const std::string doc = f.WriteDocument(f.Path("run.velm"), state);
  f.WriteStartFile(doc);
  f.Start();
  return doc;
}

void Run(AppFixture& f, long steps) {
  f.form().StopAfterSteps(steps);
  f.Find<QPushButton>("Go")->click();
}

const std::vector<ObservablesSample>& Samples(AppFixture& f) { return f.graphs().History().Samples(); }

// The steps of the samples kept, in order.
std::vector<long long> SampleSteps(AppFixture& f) {
  std::vector<long long> steps;
  for (const ObservablesSample& s : Samples(f)) steps.push_back(s.step);
  return steps;
}

std::vector<long long> StepsFromTo(long long first, long long last) {
  std::vector<long long> steps;
  for (long long k = first; k <= last; ++k) steps.push_back(k);
  return steps;
}

// The CSV row of the last sample and of the state on view at its step.
bool LastSampleIsTheStateOnView(AppFixture& f) {
  std::string sampled, onView;
  AppendObservablesRow(sampled, Samples(f).back().step, Samples(f).back().values);
  AppendObservablesRow(onView, f.state().taons.StepCount, ObservablesOf(f.state().taons));
  return sampled == onView;
}

std::size_t PointsShown(AppFixture& f) {
  f.graphs().Graphs().Refresh();
  const auto& series = f.graphs().Graphs().Plot()->SeriesShown();
  return series.empty() ? 0 : series.front().points.size();
}

}  // namespace

class GraphsTest : public QObject {
  Q_OBJECT

 private slots:
  // The window's controls named as they are clicked, the runner's options
  // that set the same switches.
  void savedNumbersEqualTheRunnersObservables_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the defaults") << QStringList{} << QStringList{};
    QTest::newRow("Taoscope, PES1-out, Cool, no Blockade")
        << QStringList{"Taoscope", "CheckBox2", "Cool", "Blockade"}
        << QStringList{"--taoscope", "--pes1-out", "--cool", "--no-blockade"};
    QTest::newRow("PE, E-out, PES2-out, v-form")
        << QStringList{"CheckBox1", "CheckBox3", "CheckBox4"} << QStringList{"--pe-e-out", "--pes2-out", "--v-form"};
  }
  void savedNumbersEqualTheRunnersObservables() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, options);
    constexpr int kSteps = 300;
    AppFixture f;
    const std::string doc = StartOn(f, Cloud(24));
    for (const QString& name : clicks) f.form().findChild<QAbstractButton*>(name)->click();
    f.Find<QAction>("Graphs")->trigger();
    QVERIFY(f.graphs().Graphs().isVisible());
    Run(f, kSteps);
    QCOMPARE(f.state().taons.StepCount, kSteps);
    const std::string saved = f.Path("graphs.csv");
    f.dialogs().AnswerSave(saved);
    f.graphs().Graphs().SaveNumbers();
    // The dialog opened in the document's folder.
    QVERIFY(f.dialogs().shown().back().text.startsWith(QString::fromStdString(f.Path(""))));

    const std::string batch = f.Path("batch.csv");
    std::vector<std::string> args{doc, "--engine", "reference", "--steps", std::to_string(kSteps),
                                  "--observables", batch, "--every", "1"};
    for (const QString& o : options) args.push_back(o.toStdString());
    std::ostringstream out, err;
    QCOMPARE(RunBatch(args, out, err, false), kExitOk);
    const std::string expected = f.ReadText(batch);
    QCOMPARE(std::count(expected.begin(), expected.end(), '\n'), kSteps + 2);  // the header, steps 0 .. N
    QVERIFY(f.ReadText(saved) == expected);
    QVERIFY(f.Errors().isEmpty());
  }

  // Closed, the graphs sample nothing; opened, they start at the step on
  // view and grow by one sample a step; closed again, they stay as they were.
  void curvesGrowOnlyWhileTheWindowShows() {
    AppFixture f;
    StartOn(f, Cloud(10));
    Run(f, 50);
    QVERIFY(Samples(f).empty());
    QVERIFY(!f.graphs().History().Watched());
    f.Find<QAction>("Graphs")->trigger();
    QCOMPARE(SampleSteps(f), StepsFromTo(50, 50));
    Run(f, 30);
    QCOMPARE(SampleSteps(f), StepsFromTo(50, 80));
    QCOMPARE(PointsShown(f), std::size_t{31});
    QVERIFY(LastSampleIsTheStateOnView(f));
    f.graphs().Graphs().close();
    Run(f, 30);
    QCOMPARE(SampleSteps(f), StepsFromTo(50, 80));
    // Closed, a run on from an earlier step still drops the samples after it.
    f.dialogs().AnswerNumber(60);
    f.Find<QAction>("GoToStep")->trigger();
    Run(f, 5);
    QCOMPARE(SampleSteps(f), StepsFromTo(50, 60));
    // Opened again, the present step joins them.
    f.Find<QAction>("Graphs")->trigger();
    Run(f, 2);
    std::vector<long long> expected = StepsFromTo(50, 60);
    for (long long k : {65, 66, 67}) expected.push_back(k);
    QCOMPARE(SampleSteps(f), expected);
    QVERIFY(LastSampleIsTheStateOnView(f));
  }

  // Another document (File > Open) clears the curves; they start again at
  // its step.
  void anotherDocumentClearsTheCurves() {
    AppFixture f;
    StartOn(f, Cloud(10));
    f.Find<QAction>("Graphs")->trigger();
    Run(f, 40);
    QCOMPARE(Samples(f).size(), std::size_t{41});
    f.dialogs().AnswerOpen(f.WriteDocument(f.Path("other.velm"), Cloud(6)));
    f.Find<QAction>("Open1")->trigger();
    QCOMPARE(f.dialogs().Pending(), std::size_t{0});
    QCOMPARE(f.state().taons.StepCount, 0);
    QCOMPARE(SampleSteps(f), StepsFromTo(0, 0));
    Run(f, 5);
    QCOMPARE(SampleSteps(f), StepsFromTo(0, 5));
    QVERIFY(f.Errors().isEmpty());
  }

  // The marker stands at the step the timeline shows; Go from there drops
  // the samples after it, and the curves go on from it.
  void theMarkerFollowsTheTimelineAndARunFromThePastDropsTheFuture() {
    AppFixture f;
    StartOn(f, Cloud(10));
    f.Find<QAction>("Graphs")->trigger();
    Run(f, 40);
    const PlotWidget& plot = *f.graphs().Graphs().Plot();
    QTRY_COMPARE(plot.Marker(), std::optional<double>(40));
    f.dialogs().AnswerNumber(12);
    f.Find<QAction>("GoToStep")->trigger();
    QCOMPARE(f.state().taons.StepCount, 12);
    QTRY_COMPARE(plot.Marker(), std::optional<double>(12));
    QCOMPARE(Samples(f).size(), std::size_t{41});  // showing a past step keeps them
    Run(f, 8);
    QCOMPARE(SampleSteps(f), StepsFromTo(0, 20));
    QVERIFY(LastSampleIsTheStateOnView(f));
    QTRY_COMPARE(plot.Marker(), std::optional<double>(20));
    QVERIFY(f.Errors().isEmpty());
  }
};

}  // namespace velmora

VELMORA_QTEST("GraphsTest", velmora::GraphsTest);
#include "GraphsTest.moc"
