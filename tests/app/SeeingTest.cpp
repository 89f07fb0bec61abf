// Watching a run in the window: Fit the Cloud brings a cloud that flew off
// back into the drawn scene, Follow the Cloud keeps its centroid at the
// centre through a run, Step does exactly one step, a slowed pace slows the
// run and Stop still ends it, the pace shows the step and t, trails off
// leave the scene's pixels as they were and trails on add their pixels, a
// colour bar clear of the check box, and a click on a taon names it and
// selects its row.

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/seeing/PaceBar.h"
#include "app/seeing/SceneLayersMenu.h"
#include "app/seeing/TaonPicker.h"
#include "simulation/StepRules.h"
#include "view/SceneLayers.h"
#include "view/SceneRenderer.h"
#include "view/ViewMatrix.h"
#include "view/qt/QImageSurface.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

using test::AppFixture;

namespace {

TaonState Moving(int n) {
  TaonState s = test::RestingTaons(n, 0.002L);
  for (int i = 1; i <= n; ++i) {
    s.VeloX[i] = 0.5L + 0.01L * i;
    s.VeloZ[i] = -0.3L;
    s.SyncWorkingCopies(i);
  }
  return s;
}

TMainForm& StartOn(AppFixture& f, const TaonState& state) {
  f.WriteStartFile(f.WriteDocument(f.Path("run.velm"), state));
  return f.Start();
}

void Run(AppFixture& f, long steps) {
  f.form().StopAfterSteps(steps);
  f.Find<QPushButton>("Go")->click();
}

bool Lit(const QImage& image, int x, int y) {
  return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0;
}

// Present taons whose square the drawn scene shows.
int ShownTaons(AppFixture& f) {
  const TaonState& t = f.state().taons;
  int shown = 0;
  for (int i = 1; i <= t.TaonCount; ++i)
    if (t.IsPresent(i) && Lit(f.form().SceneImage(), f.state().view.ScreenX[i], f.state().view.ScreenY[i])) ++shown;
  return shown;
}

int PresentTaons(const TaonState& t) {
  int n = 0;
  for (int i = 1; i <= t.TaonCount; ++i) n += t.IsPresent(i) ? 1 : 0;
  return n;
}

int LitPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Lit(image, x, y) ? 1 : 0;
  return n;
}

// The scene as the window drew it before it had layers.
QImage PlainScene(AppFixture& f) {
  QImage image(f.form().SceneImage().size(), QImage::Format_RGB32);
  ViewState view = f.state().view;
  QImageSurface surface(image);
  DrawScene(surface, f.state().taons, view, SceneArea{image.width(), image.height()}, f.state().ShowNumbers,
            f.Find<QRadioButton>("Taoscope")->isChecked());
  return image;
}

// The centroid of the present taons, where the view puts it on screen.
QPointF CentroidOnScreen(const TaonState& t, const ViewState& v) {
  Extended x = 0, y = 0, z = 0;
  int n = 0;
  for (int i = 1; i <= t.TaonCount; ++i) {
    if (!t.IsPresent(i)) continue;
    x += t.DisplayX[i], y += t.DisplayY[i], z += t.DisplayZ[i];
    ++n;
  }
  x /= n, y /= n, z /= n;
  const Extended across = v.RotM11 * x + v.RotM12 * y + v.RotM13 * z;
  const Extended down = v.RotM31 * x + v.RotM32 * y + v.RotM33 * z;
  return {static_cast<double>(v.CenterX + across * v.Scale / 2 + v.PanX),
          static_cast<double>(v.CenterY + down * v.Scale / 2 + v.PanY)};
}

}  // namespace

class SeeingTest : public QObject {
  Q_OBJECT

 private slots:
  // The mixture flies out of view; F8 leaves it there, Fit (Shift+F8)
  // brings every present taon's square back into the drawn scene.
  void fitBringsTheFlownCloudBack() {
    AppFixture f;
    f.WriteStartFile(VELMORA_EXAMPLES_DIR "/mixture.velm");
    f.Start();
    const int present = PresentTaons(f.state().taons);
    QVERIFY(present > 10);
    for (int k = 0; k < 40 && ShownTaons(f) == present; ++k) Run(f, 2000);
    QVERIFY2(ShownTaons(f) < present, "the cloud never left the scene");
    f.Find<QAction>("MoveToCenter")->trigger();
    QVERIFY(ShownTaons(f) < present);
    // Fit the Cloud by its key.
    QTest::keyClick(&f.form(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(ShownTaons(f), present);
    QVERIFY(f.form().SceneImage() == PlainScene(f));
    QVERIFY(f.Errors().isEmpty());
  }

  // Checked before a run, Follow keeps the centroid at the centre after
  // every step the run shows; unchecked, the cloud drifts off it.
  void followKeepsTheCentroidAtTheCentre() {
    AppFixture f;
    StartOn(f, Moving(12));
    // Follow the Cloud by its key.
    QTest::keyClick(&f.form(), Qt::Key_F8, Qt::ControlModifier);
    QVERIFY(f.Find<QAction>("FollowCloud")->isChecked());
    int checked = 0;
    double worst = 0;
    QTimer sample;
    sample.setInterval(0);
    connect(&sample, &QTimer::timeout, [&] {
      const QPointF c = CentroidOnScreen(f.state().taons, f.state().view);
      worst = std::max({worst, std::abs(c.x() - f.state().view.CenterX), std::abs(c.y() - f.state().view.CenterY)});
      ++checked;
    });
    sample.start();
    Run(f, 400);
    sample.stop();
    QVERIFY(checked > 0);
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
    const QPointF end = CentroidOnScreen(f.state().taons, f.state().view);
    QVERIFY(Lit(f.form().SceneImage(), qRound(end.x()), qRound(end.y())) || ShownTaons(f) == 12);
    f.Find<QAction>("FollowCloud")->trigger();
    Run(f, 400);
    const QPointF drifted = CentroidOnScreen(f.state().taons, f.state().view);
    QVERIFY(std::abs(drifted.x() - f.state().view.CenterX) > 5);
  }

  // Step, from the key, does one step: the state equals, bit for bit, a
  // straight run of one step, then of two.
  void stepDoesExactlyOneStep() {
    AppFixture f;
    StartOn(f, Moving(9));
    TaonState straight = f.state().taons;
    StepOptions options;
    options.edition = f.state().edition;
    options.Blockade = f.Find<QCheckBox>("Blockade")->isChecked();
    const auto engine = MakeReferenceEngine();
    for (std::int32_t n = 1; n <= 2; ++n) {
      QTest::keyClick(&f.form(), Qt::Key_F9);
      engine->Step(straight, options);
      QCOMPARE(f.state().taons.StepCount, n);
      straight.StepCount = n;
      straight.Stopped = true;
      QVERIFY(IdenticalBits(f.state().taons, straight));
      QVERIFY(!f.form().Running());
    }
    QCOMPARE(f.Find<QPushButton>("Go")->text(), QStringLiteral("Go"));
  }

  // At 10 steps a second a run of one second does a handful of steps, and
  // Stop ends the wait at once; the label shows the step and t = steps * Dt.
  void aSlowPaceSlowsTheRunAndShowsStepAndTime() {
    AppFixture f;
    StartOn(f, Moving(6));
    f.Find<QAction>("Pace10")->trigger();
    QCOMPARE(f.seeing().pace->Pace(), 10);
    QElapsedTimer clock;
    QTimer::singleShot(1000, [&] { f.Find<QPushButton>("Go")->click(); });
    clock.start();
    f.Find<QPushButton>("Go")->click();
    const std::int32_t steps = f.state().taons.StepCount;
    QVERIFY2(steps >= 1 && steps < 100, qPrintable(QString::number(steps)));
    QVERIFY(clock.elapsed() < 5000);
    f.seeing().pace->Refresh();
    const QString shown = f.Find<QLabel>("PaceTime")->text();
    QVERIFY2(shown.startsWith(QString::number(steps) + " "), qPrintable(shown));
    QVERIFY2(shown.endsWith("t=" + QString::number(steps * 0.002, 'g', 6)), qPrintable(shown));
    // Back to as fast as it goes: far more steps than the pace allowed.
    f.Find<QAction>("Pace0")->trigger();
    Run(f, 500);
    QCOMPARE(f.state().taons.StepCount, steps + 500);
  }

  // Through a paced run, the pace's "N t=..." and the timeline's "N / M"
  // name the same step whenever they are looked at.
  void thePaceAndTheTimelineShowOneStep() {
    AppFixture f;
    StartOn(f, Moving(8));
    f.Find<QAction>("Pace50")->trigger();
    auto* pace = f.Find<QLabel>("PaceTime");
    auto* timeline = f.Find<QLabel>("TimelineStep");
    int looks = 0;
    QStringList differ;
    QTimer look;
    look.setInterval(7);
    connect(&look, &QTimer::timeout, [&] {
      ++looks;
      const QString a = pace->text().section(' ', 0, 0), b = timeline->text().section(' ', 0, 0);
      if (a != b) differ << a + " against " + b;
    });
    look.start();
    Run(f, 60);
    look.stop();
    QVERIFY(looks > 20);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(", ")));
  }

  // Trails off: the run's scene is the plain scene, pixel for pixel. On:
  // the same squares with trail pixels behind them; off again: plain.
  void trailsAddTheirPixelsAndOffLeavesThePlainScene() {
    AppFixture f;
    StartOn(f, Moving(8));
    Run(f, 20);
    QVERIFY(f.form().SceneImage() == PlainScene(f));
    f.Find<QSpinBox>("TrailLength")->setValue(200);
    Run(f, 120);
    const QImage withTrails = f.form().SceneImage();
    const QImage plain = PlainScene(f);
    int trailPixels = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        if (Lit(plain, x, y)) QCOMPARE(withTrails.pixel(x, y), plain.pixel(x, y));
        trailPixels += Lit(withTrails, x, y) && !Lit(plain, x, y) ? 1 : 0;
      }
    // Each of the eight moved some 7 pixels over the steps its trail keeps.
    QVERIFY2(trailPixels >= 8 * 4, qPrintable(QString::number(trailPixels)));
    // Go from a past step: the trail of the steps after it is dropped.
    const TrailStore& trail = *f.seeing().layers->Layers().trails;
    QCOMPARE(trail.Count(), 121);
    f.dialogs().AnswerNumber(40);
    f.Find<QAction>("GoToStep")->trigger();
    QCOMPARE(f.state().taons.StepCount, 40);
    // Shown while idle, the past step draws no trail of the steps after it:
    // the trail begins anew where the taons are.
    QTRY_COMPARE(trail.Count(), 1);
    QVERIFY(f.form().SceneImage() == PlainScene(f));
    Run(f, 5);
    QCOMPARE(trail.Count(), 6);
    f.Find<QSpinBox>("TrailLength")->setValue(0);
    QVERIFY(f.form().SceneImage() == PlainScene(f));
    Run(f, 5);
    QVERIFY(f.form().SceneImage() == PlainScene(f));
  }

  // Colour by speed recolours the squares and draws the bar below the
  // check box over the scene's corner; Group brings the plain scene back.
  void colourBySpeedDrawsItsBarClearOfTheCheckBox() {
    AppFixture f;
    StartOn(f, Moving(8));
    f.Find<QAction>("ColourBySpeed")->trigger();
    const QImage coloured = f.form().SceneImage();
    QVERIFY(coloured != PlainScene(f));
    const int top = f.Find<QCheckBox>("Blockade")->geometry().bottom() + 1;
    int bar = 0;
    for (int x = kColourBarLeft; x < kColourBarLeft + kColourBarWidth; ++x)
      for (int y = top; y < top + 2 * kColourBarHeight; ++y) bar += Lit(coloured, x, y) ? 1 : 0;
    QVERIFY(bar >= kColourBarWidth * kColourBarHeight);
    Run(f, 10);
    QVERIFY(f.form().SceneImage() != PlainScene(f));
    f.Find<QAction>("ColourByGroup")->trigger();
    QVERIFY(f.form().SceneImage() == PlainScene(f));
    QVERIFY(LitPixels(f.form().SceneImage()) > 0);
  }

  // A click on a taon's square names it and selects its row; a hover names
  // it; a click on black selects nothing new.
  void pickingATaonSelectsItsRow() {
    AppFixture f;
    StartOn(f, Moving(12));
    Run(f, 3);
    const ViewState& v = f.state().view;
    SceneWidget* scene = f.form().Scene();
    // Taons 1 to 4 stand in front: the squares behind them lie on theirs.
    const QPoint two(v.ScreenX[2], v.ScreenY[2]);
    QVERIFY(Lit(f.form().SceneImage(), two.x(), two.y()));
    QTest::mouseClick(scene, Qt::LeftButton, Qt::NoModifier, two + QPoint(1, 1));
    auto* table = f.Find<QTableView>("DaonsTable");
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 1);
    const QString named = f.seeing().picker->Named();
    QVERIFY2(named.startsWith("Taon 2, group 1: x = "), qPrintable(named));
    const QPoint four(v.ScreenX[4], v.ScreenY[4]);
    QHelpEvent hover(QEvent::ToolTip, four, scene->mapToGlobal(four));
    QCoreApplication::sendEvent(scene, &hover);
    QVERIFY(f.seeing().picker->Named().startsWith("Taon 4, group 1"));
    QCOMPARE(f.seeing().picker->TaonAt(0, f.form().SceneImage().height() - 1), 0);
    QVERIFY(f.Errors().isEmpty());
  }
};

}  // namespace velmora

VELMORA_QTEST("SeeingTest", velmora::SeeingTest);
#include "SeeingTest.moc"
