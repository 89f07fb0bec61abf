// The run: Go and Stop with their looks and lamps, the steps of RunLoop with
// the message pump between them, the time label, Show Listing, EditDT, the
// run's switches, a fault during a run, and Exit during a run.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/gui/Lamp.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"
#include "view/Projection.h"
#include "view/SceneRenderer.h"
#include "view/ViewMatrix.h"
#include "view/qt/QImageSurface.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

using test::AppFixture;

class RunLoopTest : public QObject {
  Q_OBJECT

  // Starts the window on a document of `state`.
  static TMainForm& StartOn(AppFixture& f, const TaonState& state,
                            Edition edition = Edition::Velmora2010B) {
    f.WriteStartFile(f.WriteDocument(f.Path("run.velm"), state));
    return f.Start(edition);
  }

  struct Look {
    QString caption;
    bool isDefault = false;
    QColor lime, red;
    bool images = false, taons = false, stopped = false;
  };
  static Look LookOf(AppFixture& f) {
    Look l;
    l.caption = f.Find<QPushButton>("Go")->text();
    l.isDefault = f.Find<QPushButton>("Go")->isDefault();
    l.lime = f.Find<Lamp>("ShapeLime")->Fill();
    l.red = f.Find<Lamp>("ShapeRed")->Fill();
    l.images = f.Find<QMenu>("Images")->isEnabled();
    l.taons = f.Find<QAction>("Daons1")->isEnabled();
    l.stopped = f.state().taons.Stopped;
    return l;
  }
  static void VerifyIdle(const Look& l) {
    QCOMPARE(l.caption, QStringLiteral("Go"));
    QVERIFY(l.isDefault);
    QCOMPARE(l.lime, QColor(0, 255, 0));
    QCOMPARE(l.red, QColor(128, 0, 0));
    QVERIFY(l.images && l.taons && l.stopped);
  }

 private slots:
  void goRunsAndStopStopsWithTheLooksOfTheStateTable() {
    AppFixture f;
    StartOn(f, test::RestingTaons(8, 0.001L));
    auto* go = f.Find<QPushButton>("Go");
    VerifyIdle(LookOf(f));
    Look during;
    int dialogsDuringRun = -1;
    QTimer::singleShot(0, [&] {
      during = LookOf(f);
      // The picture commands and their shortcut are shut out.
      QTest::keyClick(&f.form(), Qt::Key_F5);
      dialogsDuringRun = static_cast<int>(f.dialogs().shown().size());
      go->click();
    });
    go->click();
    QCOMPARE(during.caption, QStringLiteral("Stop"));
    QVERIFY(!during.isDefault);
    QCOMPARE(during.lime, QColor(0, 128, 0));
    QCOMPARE(during.red, QColor(255, 0, 0));
    QVERIFY(!during.images && !during.taons && !during.stopped);
    QCOMPARE(dialogsDuringRun, 0);
    VerifyIdle(LookOf(f));
    // The first step was done at once; Stop ended the loop without another.
    QCOMPARE(f.state().taons.StepCount, 1);
  }

  void stepsMoveTheTaonsAndRefreshListingAndScene() {
    AppFixture f;
    const TaonState start = test::RestingTaons(8, 0.001L);
    TMainForm& form = StartOn(f, start);
    const long paintsBefore = form.Scene()->PaintCount();
    form.StopAfterSteps(5);
    f.Find<QPushButton>("Go")->click();
    const TaonState& now = f.state().taons;
    QCOMPARE(now.StepCount, 5);
    QVERIFY(!SameBits(now.CoordX[1], start.CoordX[1]));
    QVERIFY(SameBits(now.DisplayX[1], now.CoordX[1]));
    QCOMPARE(form.Listing()->CellText(1, 1), QString::fromStdString(FloatToText(now.CoordX[1], '.')));
    QCOMPARE(form.Listing()->FillCount() >= 5, true);
    QTRY_VERIFY(form.Scene()->PaintCount() > paintsBefore);
    // The time label is off at start.
    QCOMPARE(f.Find<QLabel>("LTime")->text(), QStringLiteral("0"));
    QVERIFY(f.Errors().isEmpty());
  }

  // Steps come far faster than frames: a run of fast steps paints its first
  // step and holds the rest for the next frame; when the run ends, the scene
  // image is the drawing of the last step and the listing's view has been
  // told of the last fill.
  void theSceneAndTheListingShowTheLastStepWhenARunEnds() {
    AppFixture f;
    TaonState moving = test::RestingTaons(4, 0.01L);
    for (int i = 1; i <= 4; ++i) {
      moving.VeloX[i] = 1;
      moving.VeloZ[i] = -1;
      moving.SyncWorkingCopies(i);
    }
    TMainForm& form = StartOn(f, moving);
    const TaonState start = f.state().taons;
    ListingModel* listing = form.Listing();
    long fillsTold = -1;
    connect(listing, &QAbstractItemModel::dataChanged, listing, [&] { fillsTold = listing->FillCount(); });
    form.StopAfterSteps(30);
    f.Find<QPushButton>("Go")->click();
    const TaonState& now = f.state().taons;
    QCOMPARE(now.StepCount, 30);

    const QImage& shown = form.SceneImage();
    const bool taoscope = f.Find<QRadioButton>("Taoscope")->isChecked();
    auto drawingOf = [&](const TaonState& taons) {
      QImage image(shown.size(), QImage::Format_RGB32);
      ViewState view = f.state().view;
      QImageSurface surface(image);
      DrawScene(surface, taons, view, SceneArea{shown.width(), shown.height()}, f.state().ShowNumbers, taoscope);
      return image;
    };
    QVERIFY(drawingOf(start) != drawingOf(now));  // the taons have moved on screen
    QVERIFY(shown == drawingOf(now));
    QCOMPARE(fillsTold, listing->FillCount());
    QCOMPARE(listing->CellText(2, 3), QString::fromStdString(FloatToText(now.CoordZ[2], '.')));
    QVERIFY(f.Errors().isEmpty());
  }

  // Only the first of these steps is painted; the drawing arithmetic of the
  // third faults (a position beyond the 64-bit range) and ends the run at
  // that step, the scene and the listing showing the second.
  void aDrawingFaultEndsTheRunAtItsStepBetweenFrames() {
    AppFixture f;
    TaonState one;
    one.TaonCount = 60;
    one.Dt = 1;
    one.Present[1] = 1;
    one.SyncWorkingCopies(1);
    TMainForm& form = StartOn(f, one);
    // The smallest x whose projection faults, to within a few bits.
    auto projectionFaults = [&](Extended x) {
      ViewState view = f.state().view;
      BuildViewMatrix(view);
      try {
        ProjectPoint(view, 1, RotatePoint(view, x, 0, 0));
        return false;
      } catch (const FloatingPointFault&) {
        return true;
      }
    };
    Extended low = 1, high = 2;
    while (!projectionFaults(high)) low = high, high *= 2;
    for (int k = 0; k < 80; ++k) {
      const Extended middle = (low + high) / 2;
      (projectionFaults(middle) ? high : low) = middle;
    }
    const Extended speed = high / 2.5L;  // two steps short of the limit, the third beyond
    f.state().taons.VeloX[1] = speed;
    f.state().taons.SyncWorkingCopies(1);
    form.StopAfterSteps(10);
    f.Find<QPushButton>("Go")->click();

    QCOMPARE(f.Errors().size(), 1);
    QCOMPARE(f.state().taons.StepCount, 3);
    VerifyIdle(LookOf(f));
    QVERIFY(SameBits(f.state().taons.CoordX[1], 3 * speed));
    QCOMPARE(form.Listing()->CellText(1, 1), QString::fromStdString(FloatToText(2 * speed, '.')));
    TaonState second = f.state().taons;
    second.DisplayX[1] = 2 * speed;
    QImage image(form.SceneImage().size(), QImage::Format_RGB32);
    ViewState view = f.state().view;
    QImageSurface surface(image);
    DrawScene(surface, second, view, SceneArea{image.width(), image.height()}, f.state().ShowNumbers,
              f.Find<QRadioButton>("Taoscope")->isChecked());
    QVERIFY(form.SceneImage() == image);
  }

  // A switch changed between two steps (here from the pump after the first)
  // is read by the next step.
  void switchesChangedDuringARunActFromTheNextStep() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(60, 0.001L));
    TaonState expected = f.state().taons;
    QTimer::singleShot(0, [&] {
      f.Find<QCheckBox>("Blockade")->setChecked(false);
      f.Find<QCheckBox>("CheckBox1")->setChecked(true);
    });
    form.StopAfterSteps(2);
    f.Find<QPushButton>("Go")->click();
    StepOptions o;
    o.edition = Edition::Velmora2010B;
    o.Blockade = true;
    ReferenceStep(expected, o);
    o.Blockade = false;
    o.switches.group1Off = true;
    ReferenceStep(expected, o);
    expected.StepCount = 2;
    QVERIFY(IdenticalBits(f.state().taons, expected));
    QVERIFY(!SameBits(f.state().taons.CoordX[17], test::RestingTaons(60, 0.001L).CoordX[17]));
  }

  void aNewRunContinuesTheCountAndTheTimeLabelFollowsOnRequest() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    auto* go = f.Find<QPushButton>("Go");
    auto* time = f.Find<QLabel>("LTime");
    form.StopAfterSteps(2);
    go->click();
    QTest::mouseDClick(time, Qt::LeftButton);
    QVERIFY(f.state().taons.ShowTime);
    go->click();
    QCOMPARE(f.state().taons.StepCount, 4);
    QCOMPARE(time->text(), QStringLiteral("4"));
    // A second double click freezes the label while the count goes on.
    QTest::mouseDClick(time, Qt::LeftButton);
    go->click();
    QCOMPARE(f.state().taons.StepCount, 6);
    QCOMPARE(time->text(), QStringLiteral("4"));
  }

  // Two presses queued in one pump: the stop branch, then the start branch,
  // whose run nests inside the old one's pump; the old loop ends as soon as
  // the nested one returns.
  void twoPressesInOnePumpStopAndStartANestedRun() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    auto* go = f.Find<QPushButton>("Go");
    QTimer::singleShot(0, [&] {
      form.StopAfterSteps(3);
      go->click();
      go->click();
    });
    go->click();
    QCOMPARE(f.state().taons.StepCount, 4);  // step 1, then 2..4 in the nested run
    VerifyIdle(LookOf(f));
  }

  // Open between two steps sets the count to 0; the loop's own counter
  // overwrites it at the next step.
  void openDuringARunKeepsTheLoopsCount() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    const std::string other = f.WriteDocument(f.Path("other.velm"), test::RestingTaons(9, 0.002L));
    f.dialogs().AnswerOpen(other);
    int countAfterOpen = -1;
    QTimer::singleShot(0, [&] {
      f.Find<QAction>("Open1")->trigger();
      countAfterOpen = f.state().taons.StepCount;
    });
    form.StopAfterSteps(2);
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(countAfterOpen, 0);
    QCOMPARE(f.state().taons.StepCount, 2);
    QCOMPARE(f.state().FileName, other);
    QVERIFY(f.state().taons.IsPresent(9));
    QVERIFY(f.Errors().isEmpty());
  }

  void withoutShowListingARunLeavesTheListingAlone() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    f.Find<QCheckBox>("ShowList")->setChecked(false);
    const QString before = form.Listing()->CellText(1, 1);
    const long fills = form.Listing()->FillCount();
    form.StopAfterSteps(3);
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(form.Listing()->FillCount(), fills);
    QCOMPARE(form.Listing()->CellText(1, 1), before);
  }

  void enterStartsAndEscapeStopsFromAField() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* field = f.Find<QLineEdit>("EditA1");
    field->setFocus();
    bool ranThenStopped = false;
    QTimer::singleShot(0, [&] {
      const bool running = !f.state().taons.Stopped;
      QTest::keyClick(field, Qt::Key_Escape);
      ranThenStopped = running && f.state().taons.Stopped;
    });
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(ranThenStopped);
    QVERIFY(f.state().taons.StepCount >= 1);
    // While idle, Escape does nothing.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(f.state().taons.Stopped);
  }

  void aFaultEndsTheRunInTheIdleLookAndIsShown() {
    AppFixture f;
    TaonState clash = test::RestingTaons(4, 0.001L);
    clash.CoordX[2] = clash.CoordX[1];
    clash.CoordY[2] = clash.CoordY[1];
    clash.CoordZ[2] = clash.CoordZ[1];
    clash.SyncWorkingCopies(2);
    StartOn(f, clash);
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(f.Errors(), QStringList{"Floating point division by zero"});
    VerifyIdle(LookOf(f));
    QCOMPARE(f.state().taons.StepCount, 0);
  }

  void exitDuringARunEndsTheRunThenCloses() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    bool closed = false;
    form.OnClosed([&] { closed = true; });
    bool openDuringRun = false;
    QTimer::singleShot(0, [&] {
      f.Find<QAction>("Exit1")->trigger();
      openDuringRun = form.isVisible() && !closed;
    });
    f.Find<QPushButton>("Go")->click();
    QVERIFY(openDuringRun);
    QCOMPARE(f.state().taons.StepCount, 1);
    QVERIFY(f.state().taons.Stopped);
    QTRY_VERIFY(closed);
    QVERIFY(!form.isVisible());
  }

  void exitWhileIdleClosesAtOnce() {
    AppFixture f;
    TMainForm& form = f.Start();
    bool closed = false;
    form.OnClosed([&] { closed = true; });
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    QVERIFY(closed);
    QVERIFY(!form.isVisible());
  }

  void blockadeAndCoolReachTheStep_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("blockade");
    QTest::addColumn<int>("taon");
    QTest::addColumn<bool>("moves");
    QTest::newRow("2010B blocked 17") << int(Edition::Velmora2010B) << true << 17 << false;
    QTest::newRow("2010B blocked 58") << int(Edition::Velmora2010B) << true << 58 << false;
    QTest::newRow("2010B free 17") << int(Edition::Velmora2010B) << false << 17 << true;
    QTest::newRow("2010 blocked 40") << int(Edition::Velmora2010) << true << 40 << false;
    QTest::newRow("2010 moves 58") << int(Edition::Velmora2010) << true << 58 << true;
  }
  void blockadeAndCoolReachTheStep() {
    QFETCH(int, edition);
    QFETCH(bool, blockade);
    QFETCH(int, taon);
    QFETCH(bool, moves);
    AppFixture f;
    const TaonState start = test::RestingTaons(60, 0.001L);
    TMainForm& form = StartOn(f, start, static_cast<Edition>(edition));
    f.Find<QCheckBox>("Blockade")->setChecked(blockade);
    form.StopAfterSteps(1);
    f.Find<QPushButton>("Go")->click();
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(!SameBits(f.state().taons.CoordX[taon], start.CoordX[taon]), moves);
  }

  void coolScalesTheVelocities() {
    AppFixture f;
    TaonState one;
    one.TaonCount = 60;
    one.Present[1] = 1;
    one.VeloX[1] = 1;
    one.SyncWorkingCopies(1);
    TMainForm& form = StartOn(f, one);
    f.Find<QCheckBox>("Cool")->setChecked(true);
    form.StopAfterSteps(2);
    f.Find<QPushButton>("Go")->click();
    const Extended expected = 0.99L * 0.99L;
    QVERIFY(SameBits(f.state().taons.VeloX[1], expected));
  }

  void aDtTypedBeforePressingGoIsTakenFirst() {
    AppFixture f;
    TMainForm& form = StartOn(f, test::RestingTaons(4, 0.001L));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* dt = f.Find<QLineEdit>("EditDT");
    dt->setFocus();
    dt->setText(QStringLiteral("0.5"));
    Extended dtOfStep = -1;
    QTimer::singleShot(0, [&] { dtOfStep = f.state().taons.Dt; });
    form.StopAfterSteps(1);
    QTest::mouseClick(f.Find<QPushButton>("Go"), Qt::LeftButton);
    QCOMPARE(dtOfStep, 0.5L);
    QCOMPARE(f.state().taons.StepCount, 1);
  }

  void editDtTakesItsNumberWhenLeftAndReportsABadOne() {
    AppFixture f;
    TMainForm& form = f.Start();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* dt = f.Find<QLineEdit>("EditDT");
    auto* other = f.Find<QLineEdit>("EditA1");
    dt->setFocus();
    dt->clear();
    QTest::keyClicks(dt, "0.25x");  // the letter is not inserted
    QCOMPARE(dt->text(), QStringLiteral("0.25"));
    other->setFocus();
    QCOMPARE(f.state().taons.Dt, 0.25L);
    dt->setFocus();
    dt->setText(QStringLiteral("0,5"));
    other->setFocus();
    QCOMPARE(f.Errors(), QStringList{"'0,5' is not a valid floating point value"});
    QCOMPARE(f.state().taons.Dt, 0.25L);
  }
};

}  // namespace velmora

VELMORA_QTEST("RunLoopTest", velmora::RunLoopTest);
#include "RunLoopTest.moc"
