// The view controls: drags with each button in scene and picture mode, the
// spin, the rotation pad, zoom, the slider, Move to center, the pan
// shortcuts, point numbers, the paint rule and the listing's double click.

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>
#include <QToolButton>

#include "AppFixture.h"
#include "simulation/NumberText.h"
#include "QtTests.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

using test::AppFixture;

// Drives the main form with simulated mouse, key and button input and checks the numbers this
// leaves in the shared state. Tests build their own AppFixture, so no view setting carries over
// from one to the next. Input goes in through the form or through widgets looked up by object
// name, and results are read back from f.state(), mostly its view and taons. Scene mode input
// changes the view angles, scale and pan, while in picture mode drags and pad buttons turn the
// taons' display coordinates and leave the view angles at zero. Angles are compared bit for bit,
// so expected values are built with Extended arithmetic.
class ViewControlsTest : public QObject {
  Q_OBJECT

  static TMainForm& StartInSceneMode(AppFixture& f) {
    // The start file has to be written before Start(). Tests that call Start() without it get
    // picture mode instead.
    f.WriteStartFile(f.WriteDocument(f.Path("view.velm"), test::RestingTaons(8, 0)));
    return f.Start();
  }

  // No move event is sent between press and release, so the whole turn has to come from the
  // difference between the two points.
  static void Drag(QWidget* scene, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(scene, button, {}, from);
    QTest::mouseRelease(scene, button, {}, to);
  }

  // The increments are the turn that a drag leaves standing while the spin is on. With the spin
  // off they must stay exactly zero.
  static bool IncrementsZero(const ViewState& v) {
    return v.DeltaTheta == 0 && v.DeltaPsi == 0 && v.DeltaPhi == 0;
  }

 private slots:
  void aLeftDragTurnsTheSceneOnce() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    Drag(form.Scene(), Qt::LeftButton, {100, 100}, {150, 120});
    const ViewState& v = f.state().view;
    // Phi follows the horizontal distance with its sign reversed: 100 - 150 = -50 pixels at 0.01
    // each gives -0.5. Theta follows the vertical one as it is: 120 - 100 = 20 pixels gives 0.2.
    QVERIFY(SameBits(v.ViewPhi, 0.0L + (-50) * 0.01L));
    QVERIFY(SameBits(v.ViewTheta, 0.0L + 20 * 0.01L));
    QCOMPARE(v.ViewPsi, 0.0L);
    QVERIFY(IncrementsZero(v));
    // A middle drag acts like a left one, measured from its own press.
    Drag(form.Scene(), Qt::MiddleButton, {10, 10}, {10, 30});
    QVERIFY(SameBits(v.ViewTheta, (0.0L + 20 * 0.01L) + (0.0L + 20 * 0.01L)));
  }

  void aRightDragTurnsPsiAndScales() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    Drag(form.Scene(), Qt::RightButton, {200, 50}, {200, 60});
    // Ten pixels down at a ScaleStep of 3 take 30 off the starting scale of 120. With no
    // horizontal distance psi stays at zero.
    QCOMPARE(f.state().view.Scale, 90.0L);
    QCOMPARE(f.state().view.ViewPsi, 0.0L);
    Drag(form.Scene(), Qt::RightButton, {200, 50}, {190, 50});
    QVERIFY(SameBits(f.state().view.ViewPsi, 0.0L + 10 * 0.01L));
    QVERIFY(IncrementsZero(f.state().view));
  }

  void inPictureModeADragTurnsThePictureAndTheSpinKeepsTurningIt() {
    AppFixture f;
    TMainForm& form = f.Start();
    TaonState& t = f.state().taons;
    const Extended seedX3 = t.DisplayX[3];
    // Without the spin a drag turns the picture once.
    Drag(form.Scene(), Qt::LeftButton, {100, 100}, {110, 100});
    // Taon 3 serves as the sample: its display coordinate changes, while ViewPhi below stays zero.
    QVERIFY(!SameBits(t.DisplayX[3], seedX3));
    QVERIFY(IncrementsZero(f.state().view));
    QCOMPARE(f.state().view.ViewPhi, 0.0L);

    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(f.state().SpinOn);
    QVERIFY(f.Find<QAction>("ShowSpin")->isChecked());
    Drag(form.Scene(), Qt::LeftButton, {100, 100}, {110, 100});
    // With the spin on, the same 10 pixel drag also leaves -0.1 behind as an increment for the
    // timer to apply.
    QVERIFY(SameBits(f.state().view.DeltaPhi, 0.0L + (-10) * 0.01L));
    // Read after the drag, so that only a later turn by the timer can make the value differ.
    const Extended afterDrag = t.DisplayX[3];
    // The timer turns it again every 300 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!SameBits(t.DisplayX[3], afterDrag), 2000);

    // Without the check mark the timer stops turning it, the increments stay.
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(!f.state().SpinOn);
    QVERIFY(!IncrementsZero(f.state().view));
    // Switching the spin off keeps the increments; it takes this button to clear them.
    f.Find<QToolButton>("DaoStop")->click();
    QVERIFY(IncrementsZero(f.state().view));
  }

  void padButtonsTurnOneStep_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("axis");  // 0 theta, 1 psi, 2 phi
    QTest::addColumn<int>("sign");
    QTest::newRow("DaoTeta") << "DaoTeta" << 0 << -1;
    QTest::newRow("DaoTeta1") << "DaoTeta1" << 0 << +1;
    QTest::newRow("DaoPsi") << "DaoPsi" << 1 << -1;
    QTest::newRow("DaoPsi1") << "DaoPsi1" << 1 << +1;
    // Phi has its signs the other way round: the button without the 1 adds a step, where for theta
    // and psi it subtracts one.
    QTest::newRow("DaoPhi") << "DaoPhi" << 2 << +1;
    QTest::newRow("DaoPhi1") << "DaoPhi1" << 2 << -1;
  }
  void padButtonsTurnOneStep() {
    QFETCH(QString, button);
    QFETCH(int, axis);
    QFETCH(int, sign);
    {
      // The block destroys this scene mode fixture before the picture mode one below is built.
      AppFixture f;
      StartInSceneMode(f);
      // The temporary byte array lives until the end of the full expression, so the name pointer
      // stays valid during the lookup.
      f.Find<QToolButton>(button.toLatin1().constData())->click();
      const ViewState& v = f.state().view;
      const Extended angles[3] = {v.ViewTheta, v.ViewPsi, v.ViewPhi};
      for (int a = 0; a < 3; ++a)
        QVERIFY(SameBits(angles[a], a == axis ? 0.0L + sign * 0.01L : 0.0L));
      QVERIFY(IncrementsZero(v));
    }
    {
      AppFixture f;
      f.Start();
      const Extended before[3] = {f.state().taons.DisplayX[3], f.state().taons.DisplayY[3],
                                  f.state().taons.DisplayZ[3]};
      f.Find<QToolButton>(button.toLatin1().constData())->click();
      const TaonState& t = f.state().taons;
      // One changed coordinate is enough, because a turn about a coordinate axis leaves the
      // coordinate along that axis as it was.
      const bool turned = !SameBits(t.DisplayX[3], before[0]) || !SameBits(t.DisplayY[3], before[1]) ||
                          !SameBits(t.DisplayZ[3], before[2]);
      QVERIFY(turned);
      QVERIFY(IncrementsZero(f.state().view));
      QCOMPARE(f.state().view.ViewTheta + f.state().view.ViewPsi + f.state().view.ViewPhi, 0.0L);
    }
  }

  void zoomOutAndIn() {
    AppFixture f;
    StartInSceneMode(f);
    auto* back = f.Find<QToolButton>("DaoBack");
    // A reference to the live field: it shows the scale after each click, and assigning to it
    // further down sets the view's own scale.
    Extended& scale = f.state().view.Scale;
    QList<Extended> seen;
    for (int k = 0; k < 12; ++k) {
      back->click();
      seen << scale;
    }
    // A click takes off three steps, 3 * 3 = 9, from 120 down to 21. The next one divides by the
    // step instead, 21 / 3 = 7, so the scale stays above zero.
    const QList<Extended> expected = {111, 102, 93, 84, 75, 66, 57, 48, 39, 30, 21, 7};
    QCOMPARE(seen, expected);
    back->click();
    // Zooming out goes on dividing, 7 / 3, while zooming in adds 9 even to a scale this small.
    QVERIFY(SameBits(scale, 7.0L / 3.0L));
    f.Find<QToolButton>("DaoForvard")->click();
    QVERIFY(SameBits(scale, 7.0L / 3.0L + 3 * 3.0L));
    // With ScaleStep 0.5 the division enlarges a small scale.
    f.Find<QSlider>("TrackBar")->setValue(0);
    // Small enough for the dividing branch: 4 / 0.5 = 8, where subtracting three steps would have
    // given 2.5.
    scale = 4;
    back->click();
    QCOMPARE(scale, 8.0L);
  }

  void theSliderSetsBothSteps_data() {
    QTest::addColumn<int>("position");
    // The steps are the Extended values nearest to these decimals.
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("scale");
    QTest::newRow("0") << 0 << "0.0005" << "0.5";
    QTest::newRow("3") << 3 << "0.003" << "3";
    QTest::newRow("5") << 5 << "0.01" << "7";
    QTest::newRow("7") << 7 << "0.1" << "15";
    QTest::newRow("10") << 10 << "2" << "50";
  }
  void theSliderSetsBothSteps() {
    QFETCH(int, position);
    QFETCH(QString, angle);
    QFETCH(QString, scale);
    AppFixture f;
    f.Start();
    QCOMPARE(f.state().view.ScaleStep, 3.0L);  // until the slider first moves
    auto* slider = f.Find<QSlider>("TrackBar");
    // QSlider reports only a changed value, so the slider first goes to a different position. That
    // makes the second setValue a real move in each row, whatever position the slider starts at.
    slider->setValue(position == 5 ? 4 : 5);
    slider->setValue(position);
    QVERIFY(SameBits(f.state().view.AngleStep, TextToFloat(angle.toStdString(), '.')));
    QVERIFY(SameBits(f.state().view.ScaleStep, TextToFloat(scale.toStdString(), '.')));
  }

  void moveToCenterRestoresScaleAndPanButNotTheTurn() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    f.Find<QToolButton>("DaoTeta")->click();
    f.Find<QToolButton>("DaoForvard")->click();
    QTest::keyClick(&form, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_F8);
    // The starting scale is back after the zoom in, and the pan is undone, but the theta step from
    // the pad remains.
    QCOMPARE(f.state().view.Scale, 120.0L);
    QCOMPARE(f.state().view.PanX, 0.0L);
    QCOMPARE(f.state().view.PanY, 0.0L);
    QVERIFY(f.state().view.ViewTheta != 0);
  }

  void panShortcutsWinOverAFocusedField() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    form.activateWindow();
    // Keyboard focus and shortcuts depend on the active window, so the keys must wait until the
    // form is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* field = f.Find<QLineEdit>("EditB2");
    field->setFocus();
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Down, Qt::ControlModifier);
    // Each key press pans by 5: two to the left give -10, one down gives +5.
    QCOMPARE(f.state().view.PanX, -10.0L);
    QCOMPARE(f.state().view.PanY, 5.0L);
    // QLineEdit itself moves its cursor by a word on Ctrl+Left, so an unmoved cursor shows that
    // the field did not get the keys.
    QCOMPARE(field->cursorPosition(), 2);
    QTest::keyClick(field, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(f.state().view.PanX, -5.0L);
    QCOMPARE(f.state().view.PanY, 0.0L);
  }

  void showNumbersFollowsItsCheckMark() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    QTest::keyClick(&form, Qt::Key_F7);
    QVERIFY(f.state().ShowNumbers);
    QVERIFY(f.Find<QAction>("ShowNumbersOfPoints")->isChecked());
    f.Find<QAction>("ShowNumbersOfPoints")->trigger();
    QVERIFY(!f.state().ShowNumbers);
  }

  void onlyAnExposeRunsThePaintHandler() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    // The odd name is a marker. The paint handler puts StartFileText back into FileName, so the
    // marker surviving both repaints shows that the handler did not run.
    f.state().FileName = "elsewhere";
    form.Scene()->repaint();
    form.repaint();
    QCOMPARE(f.state().FileName, std::string("elsewhere"));
    test::Expose(form);
    QCOMPARE(f.state().FileName, f.state().StartFileText);
  }

  void standingIncrementsTurnThePictureOnExposeButNotOnARepaint() {
    AppFixture f;
    TMainForm& form = f.Start();
    QTest::keyClick(&form, Qt::Key_F6);
    Drag(form.Scene(), Qt::LeftButton, {100, 100}, {100, 140});
    // The spin has to be off before the coordinate is read, or the timer could turn the picture
    // between the two comparisons.
    QTest::keyClick(&form, Qt::Key_F6);  // spin off, increments stay
    const Extended before = f.state().taons.DisplayZ[3];
    form.Scene()->repaint();
    QCOMPARE(f.state().taons.DisplayZ[3], before);
    test::Expose(form);
    QVERIFY(!SameBits(f.state().taons.DisplayZ[3], before));
  }

  void aDoubleClickOnTheListingSwitchesCoordinatesAndVelocities() {
    AppFixture f;
    TMainForm& form = StartInSceneMode(f);
    auto* table = f.Find<QTableView>("DaonsTable");
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(80, 30));
    QVERIFY(f.state().ListVelocities);
    QCOMPARE(form.Listing()->CellText(0, 1), QStringLiteral("u(x)"));
    // The taons are at rest, so the velocity cell reads 0.
    QCOMPARE(form.Listing()->CellText(1, 1), QStringLiteral("0"));
    // The header has a viewport of its own, so this second double click checks that it switches
    // the listing just as the table body does.
    QTest::mouseDClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QVERIFY(!f.state().ListVelocities);
    QCOMPARE(form.Listing()->CellText(0, 1), QStringLiteral("X"));
  }
};

}  // namespace velmora

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class.
// QtTest finds the slots and their _data partners through it.
VELMORA_QTEST("ViewControlsTest", velmora::ViewControlsTest);
#include "ViewControlsTest.moc"
