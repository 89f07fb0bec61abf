// The window's runs recorded and shown again on the timeline: a shown step
// equals, bit for bit, a straight run of that many steps with every change
// made at its step (both editions, switches and the editor's changes made
// during the run, after a fault, a document with gap bytes); Go from a past
// step; Save of a past step; Go to Step, the keys and the slider.

#include <algorithm>
#include <functional>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/timeline/RunTimeline.h"
#include "appkit/EditorContext.h"
#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "recording/GapBytes.h"
#include "recording/StateImage.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;

namespace {

// An editor that makes its change to the state, as "&Yes" does, and then
// closes with Cancel.
class ChangingEditor : public TaonEditor {
 public:
  explicit ChangingEditor(std::function<void()> change) : change_(std::move(change)) {}
  bool Execute() override {
    change_();
    return false;
  }

 private:
  std::function<void()> change_;
};

// A change made once the counter has reached `at`: in the window, and the
// same change in a straight run.
struct WindowChange {
  std::int32_t at;
  std::function<void(AppFixture&)> inWindow;
  std::function<void(TaonState&, StepOptions&)> inRun;
};

// Edits one taon and Dt: the editor's "&Yes" and the Dt field in one.
void EditTaonAndDt(TaonState& t) {
  t.CoordX[3] += 0.125L;
  t.VeloY[5] = -0.5L;
  t.SyncWorkingCopies(3);
  t.SyncWorkingCopies(5);
  t.Dt = t.Dt * 2;
}

// Runs the window `steps` steps, making each change as soon as the counter
// has reached its step during the run; the steps they were made after.
std::vector<std::int32_t> RunWithChanges(AppFixture& f, long steps, const std::vector<WindowChange>& changes) {
  std::vector<std::int32_t> madeAt(changes.size(), -1);
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (std::size_t k = 0; k < changes.size(); ++k)
      if (madeAt[k] < 0 && f.state().taons.StepCount >= changes[k].at) {
        madeAt[k] = f.state().taons.StepCount;
        changes[k].inWindow(f);
      }
  });
  timer.start();
  f.form().StopAfterSteps(steps);
  f.Find<QPushButton>("Go")->click();
  timer.stop();
  return madeAt;
}

// The states a straight run shows after steps 0 .. steps, each change made
// after the step it was made after in the window.
std::vector<TaonState> StraightRun(TaonState s, StepOptions options, long steps, const std::vector<WindowChange>& changes,
                                   const std::vector<std::int32_t>& madeAt) {
  const auto engine = MakeReferenceEngine();
  std::vector<TaonState> shown;
  for (std::int32_t n = 0;; ++n) {
    for (std::size_t k = 0; k < changes.size(); ++k)
      if (madeAt[k] == n) changes[k].inRun(s, options);
    s.StepCount = n;
    shown.push_back(s);
    if (n == steps) return shown;
    engine->Step(s, options);
  }
}

bool SameState(const TaonState& a, const TaonState& b) {
  return a.StepCount == b.StepCount && ImageOf(a, GapBytes{}) == ImageOf(b, GapBytes{});
}

TaonState Cloud(int n, Extended dt) {
  TaonState s = test::RestingTaons(n, dt);
  for (int i = 1; i <= n; ++i) {
    s.VeloX[i] = 0.01L * i;
    s.VeloZ[i] = -0.02L * (i % 3);
    s.SyncWorkingCopies(i);
  }
  return s;
}

// Where the window starts from: a document of `state`, its gap bytes `gap`.
std::string WriteStart(AppFixture& f, const TaonState& state, std::uint8_t gap = 0) {
  RecordBuffer buffer;
  std::fill(buffer.data(), buffer.data() + buffer.size(), gap);
  const std::string path = f.Path("run.velm");
  WriteDocument(path, state, buffer);
  f.WriteStartFile(path);
  return path;
}

// Shows step `step` by Go to Step.
void GoToStep(AppFixture& f, long long step) {
  f.dialogs().AnswerNumber(step);
  f.Find<QAction>("GoToStep")->trigger();
}

}  // namespace

class TimelineTest : public QObject {
  Q_OBJECT

 private slots:
  // Switches, Blockade, Cool, the scope and the editor's change (Dt and a
  // taon) made during the run; every step shown equals the straight run.
  void aShownStepEqualsAStraightRun_data() {
    QTest::addColumn<int>("edition");
    QTest::newRow("2010B") << int(Edition::Velmora2010B);
    QTest::newRow("2010") << int(Edition::Velmora2010);
  }
  void aShownStepEqualsAStraightRun() {
    QFETCH(int, edition);
    const auto e = static_cast<Edition>(edition);
    AppFixture f;
    WriteStart(f, Cloud(12, 0.002L));
    f.Start(e);
    const TaonState start = f.state().taons;
    f.form().SetEditor(std::make_unique<ChangingEditor>([&] { EditTaonAndDt(f.state().taons); }));
    const bool hasCool = f.form().findChild<QCheckBox*>("Cool") != nullptr;
    const std::vector<WindowChange> changes = {
        {3, [](AppFixture& w) { w.Find<QCheckBox>("CheckBox1")->click(); },
         [](TaonState&, StepOptions& o) { o.switches.group1Off = true; }},
        {6, [](AppFixture& w) { w.Find<QCheckBox>("Blockade")->click(); },
         [](TaonState&, StepOptions& o) { o.Blockade = false; }},
        {9, [](AppFixture& w) { w.Find<QAction>("New1")->trigger(); }, [](TaonState& t, StepOptions&) { EditTaonAndDt(t); }},
        {12, [](AppFixture& w) { w.Find<QRadioButton>("Taoscope")->click(); },
         [](TaonState&, StepOptions& o) { o.switches.taoscope = true; }},
        {15, [](AppFixture& w) { w.Find<QCheckBox>("CheckBox4")->click(); },
         [](TaonState&, StepOptions& o) { o.switches.vForm = true; }},
        {18, [hasCool](AppFixture& w) { if (hasCool) w.Find<QCheckBox>("Cool")->click(); },
         [hasCool](TaonState&, StepOptions& o) { o.Cool = hasCool; }},
    };
    const long steps = 150;  // past two checkpoints
    const std::vector<std::int32_t> madeAt = RunWithChanges(f, steps, changes);
    for (std::int32_t at : madeAt) QVERIFY(at >= 0);
    QCOMPARE(f.state().taons.StepCount, steps);
    StepOptions options;
    options.edition = e;
    const std::vector<TaonState> straight = StraightRun(start, options, steps, changes, madeAt);
    QVERIFY(SameState(f.state().taons, straight[steps]));
    for (long step : {0L, 1L, 4L, 9L, 10L, 63L, 64L, 65L, 100L, 149L, 150L}) {
      GoToStep(f, step);
      QVERIFY2(SameState(f.state().taons, straight[step]), qPrintable(QString::number(step)));
      QCOMPARE(f.Find<QLabel>("LTime")->text(), QString::number(step));
      QCOMPARE(f.form().Listing()->CellText(1, 1), QString::fromStdString(FloatToText(straight[step].CoordX[1], '.')));
      QCOMPARE(f.Find<QSlider>("Timeline")->value(), step);
    }
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  // A fault ends a run; the step shown there is the one the failed step
  // left, and the fault is told as the run told it. A change then lets the
  // run go on, and its steps equal the straight run's.
  void stepsAfterAFaultEqualAStraightRun() {
    AppFixture f;
    TaonState clash = Cloud(6, 0.002L);
    clash.CoordX[2] = clash.CoordX[1];
    clash.CoordY[2] = clash.CoordY[1];
    clash.CoordZ[2] = clash.CoordZ[1];
    clash.SyncWorkingCopies(2);
    WriteStart(f, clash);
    f.Start();
    const TaonState start = f.state().taons;
    auto moveApart = [](TaonState& t) {
      t.CoordZ[2] += 0.25L;
      t.SyncWorkingCopies(2);
    };
    f.form().SetEditor(std::make_unique<ChangingEditor>([&] { moveApart(f.state().taons); }));
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(f.Errors(), QStringList{"Floating point division by zero"});
    const TaonState failed = f.state().taons;
    GoToStep(f, 0);
    QVERIFY(SameState(f.state().taons, failed));
    QCOMPARE(f.Errors(), (QStringList{"Floating point division by zero", "Floating point division by zero"}));
    f.Find<QAction>("New1")->trigger();
    f.form().StopAfterSteps(70);
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(f.state().taons.StepCount, 70);
    // The straight run: the failed attempt, the change, then the steps.
    TaonState s = start;
    const auto engine = MakeReferenceEngine();
    StepOptions options;
    QVERIFY_THROWS_EXCEPTION(FloatingPointFault, engine->Step(s, options));
    moveApart(s);
    std::vector<TaonState> straight{s};
    for (int n = 1; n <= 70; ++n) {
      engine->Step(s, options);
      s.StepCount = n;
      straight.push_back(s);
    }
    for (int step : {1, 2, 64, 70}) {
      GoToStep(f, step);
      QVERIFY2(SameState(f.state().taons, straight[step]), qPrintable(QString::number(step)));
    }
    QCOMPARE(f.Errors().size(), 2);
  }

  // Go from a past step runs on from it: the recorded future is gone, and
  // the steps run equal a straight run with the change made at that step.
  void goFromAPastStepRunsOnFromIt() {
    AppFixture f;
    WriteStart(f, Cloud(10, 0.002L));
    f.Start();
    const TaonState start = f.state().taons;
    RunWithChanges(f, 40, {});
    GoToStep(f, 12);
    f.Find<QCheckBox>("CheckBox2")->click();
    f.form().StopAfterSteps(8);
    f.Find<QPushButton>("Go")->click();
    QCOMPARE(f.state().taons.StepCount, 20);
    QCOMPARE(f.timeline().LastStep(), 20);
    QTRY_COMPARE(f.Find<QSlider>("Timeline")->maximum(), 20);
    const std::vector<WindowChange> changes = {{12, nullptr, [](TaonState&, StepOptions& o) { o.switches.group2Off = true; }}};
    const std::vector<TaonState> straight = StraightRun(start, StepOptions{}, 20, changes, {12});
    QVERIFY(SameState(f.state().taons, straight[20]));
    GoToStep(f, 16);
    QVERIFY(SameState(f.state().taons, straight[16]));
    QVERIFY(f.Errors().isEmpty());
  }

  // Save and Save As of a past step write that step's state with the gap
  // bytes the record buffer held then: the start document's, or those of a
  // document the editor opened before it was cancelled.
  void saveOfAPastStepWritesThatStep() {
    AppFixture f;
    const std::string path = WriteStart(f, Cloud(9, 0.002L), 0xA5);
    f.Start();
    const TaonState start = f.state().taons;
    auto openOther = [](AppState& app) {
      EditTaonAndDt(app.taons);
      for (std::size_t k = 0; k < RecordBuffer::size(); ++k) app.recordBuffer[k] = 0x5A;
    };
    f.form().SetEditor(std::make_unique<ChangingEditor>([&] { openOther(f.state()); }));
    const std::vector<WindowChange> changes = {
        {20, [](AppFixture& w) { w.Find<QAction>("New1")->trigger(); }, [](TaonState& t, StepOptions&) { EditTaonAndDt(t); }}};
    const std::vector<std::int32_t> madeAt = RunWithChanges(f, 30, changes);
    const std::vector<TaonState> straight = StraightRun(start, StepOptions{}, 30, changes, madeAt);
    auto documentOf = [&](const TaonState& state, std::uint8_t gap) {
      RecordBuffer buffer;
      std::fill(buffer.data(), buffer.data() + buffer.size(), gap);
      const std::string expected = f.Path("expected.velm");
      WriteDocument(expected, state, buffer);
      return f.ReadText(expected);
    };
    GoToStep(f, 7);
    f.Find<QAction>("Save1")->trigger();
    QCOMPARE(f.ReadText(path), documentOf(straight[7], 0xA5));
    GoToStep(f, 28);
    const std::string other = f.Path("other.velm");
    f.dialogs().AnswerSave(other);
    f.Find<QAction>("Saveas1")->trigger();
    QCOMPARE(f.ReadText(other), documentOf(straight[28], 0x5A));
    QVERIFY(f.Errors().isEmpty());
  }

  // Beyond the recording: its end is shown and a message says so. During a
  // run Go to Step stops the run first.
  void goToStepBeyondTheRecordingAndDuringARun() {
    AppFixture f;
    WriteStart(f, Cloud(8, 0.002L));
    f.Start();
    RunWithChanges(f, 10, {});
    GoToStep(f, 500);
    QCOMPARE(f.state().taons.StepCount, 10);
    QCOMPARE(f.dialogs().Texts(ScriptedDialogs::Kind::Inform),
             std::vector<QString>{"Step 500 is not recorded yet: the last recorded step, 10, is shown."});
    QCOMPARE(f.Find<QLabel>("TimelineStep")->text(), QStringLiteral("10 / 10"));
    // During a run.
    f.form().StopAfterSteps(0);
    f.dialogs().AnswerNumber(4);
    QTimer::singleShot(0, [&] { f.Find<QAction>("GoToStep")->trigger(); });
    f.Find<QPushButton>("Go")->click();
    QTRY_COMPARE(f.state().taons.StepCount, 4);
    QVERIFY(f.state().taons.Stopped);
    QCOMPARE(f.Find<QLabel>("LTime")->text(), QStringLiteral("4"));
    QCOMPARE(f.timeline().LastStep(), 11);
    QCOMPARE(f.dialogs().unexpected(), 0);
    QVERIFY(f.Errors().isEmpty());
  }

  // The keys from a text field, and the slider.
  void theKeysAndTheSliderMoveOverTheSteps() {
    AppFixture f;
    WriteStart(f, Cloud(8, 0.002L));
    TMainForm& form = f.Start();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    RunWithChanges(f, 6, {});
    auto* field = f.Find<QLineEdit>("EditDT");
    field->setFocus();
    const QString text = field->text();
    auto press = [&](Qt::Key key) { QTest::keyClick(field, key, Qt::AltModifier | Qt::ShiftModifier); };
    press(Qt::Key_Left);
    QCOMPARE(f.state().taons.StepCount, 5);
    press(Qt::Key_Home);
    QCOMPARE(f.state().taons.StepCount, 0);
    press(Qt::Key_Left);
    QCOMPARE(f.state().taons.StepCount, 0);
    press(Qt::Key_Right);
    QCOMPARE(f.state().taons.StepCount, 1);
    press(Qt::Key_End);
    QCOMPARE(f.state().taons.StepCount, 6);
    QCOMPARE(field->text(), text);
    f.Find<QSlider>("Timeline")->setValue(3);
    QCOMPARE(f.state().taons.StepCount, 3);
    QCOMPARE(f.Find<QLabel>("TimelineStep")->text(), QStringLiteral("3 / 6"));
    QVERIFY(f.Errors().isEmpty());
  }

  // The scene shows the step: its image is the one a window that ran
  // straight to that step shows.
  void theSceneShowsTheStepShown() {
    AppFixture shown, straight;
    for (AppFixture* f : {&shown, &straight}) {
      WriteStart(*f, Cloud(12, 0.02L));
      f->Start();
    }
    RunWithChanges(shown, 40, {});
    const QImage last = shown.form().SceneImage();
    GoToStep(shown, 12);
    RunWithChanges(straight, 12, {});
    QVERIFY(straight.form().SceneImage() != last);
    QCOMPARE(shown.form().SceneImage(), straight.form().SceneImage());
  }

  // The bar stands in the menu bar right of the menus, after the pace, at
  // the window's first size and at its narrowest, and covers none of them.
  void theBarHidesNoMenu() {
    AppFixture f;
    TMainForm& form = f.Start();
    QMenuBar* bar = form.menuBar();
    auto* timeline = f.Find<QWidget>("TimelineBar");
    auto* pace = f.Find<QWidget>("PaceBar");
    for (int width : {form.width(), form.minimumWidth()}) {
      form.resize(width, form.height());
      QCoreApplication::processEvents();
      QCOMPARE(form.width(), width);
      QVERIFY(timeline->isVisible());
      const QRect shown(timeline->mapTo(bar, QPoint(0, 0)), timeline->size());
      const QRect paceShown(pace->mapTo(bar, QPoint(0, 0)), pace->size());
      QVERIFY2(shown.right() <= bar->width(), qPrintable(QString("%1 > %2").arg(shown.right()).arg(bar->width())));
      QVERIFY(paceShown.right() < shown.left());
      for (const char* menu : {"File1", "View1", "Help0"}) {
        const QRect place = bar->actionGeometry(f.Find<QMenu>(menu)->menuAction());
        QVERIFY2(place.isValid() && place.right() < paceShown.left(), qPrintable(QString("%1 at %2").arg(menu).arg(width)));
      }
    }
  }

  // Opening another document starts a new recording.
  void openingADocumentStartsANewRecording() {
    AppFixture f;
    WriteStart(f, Cloud(8, 0.002L));
    f.Start();
    RunWithChanges(f, 5, {});
    const std::string other = f.Path("other.velm");
    f.WriteDocument(other, Cloud(4, 0.001L));
    f.dialogs().AnswerOpen(other);
    f.Find<QAction>("Open1")->trigger();
    QCOMPARE(f.timeline().FirstStep(), 0);
    QCOMPARE(f.timeline().LastStep(), 0);
    RunWithChanges(f, 3, {});
    GoToStep(f, 0);
    QVERIFY(SameBits(f.state().taons.Dt, 0.001L));
    QVERIFY(f.Errors().isEmpty());
  }
};

}  // namespace velmora

VELMORA_QTEST("TimelineTest", velmora::TimelineTest);
#include "TimelineTest.moc"
