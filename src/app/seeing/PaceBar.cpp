/*
 * Slows a run from within: BetweenSteps holds it up, handling events in short slices, until the
 * next step is due. RunStarting starts the stopwatch with the due time at zero, and each wait
 * moves that time on by one interval. Since events are handled during a wait, SetPace and Step can
 * be called in the middle of it, so the wait rereads the pace and the running state on each turn.
 * AfterStep feeds the clock, and Refresh reads it on a timer's beat rather than at each step.
 */
#include "app/seeing/PaceBar.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "app/gui/AddedKeys.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The paces offered, slowest first; 0 is as fast as it goes.
constexpr int kPaces[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 0};
constexpr int kRefreshMilliseconds = 100;
// The longest sleep of a wait: Stop and the window's events are handled
// at least this often.
constexpr int kWaitSliceMilliseconds = 5;

QString PaceName(int pace) {
  if (pace == 0) return PaceBar::tr("as fast as it goes");
  return pace == 1 ? PaceBar::tr("1 step a second") : PaceBar::tr("%1 steps a second").arg(pace);
}

// On the button: the menu bar has little room.
QString ShortPaceName(int pace) {
  if (pace == 0) return PaceBar::tr("max");
  return PaceBar::tr("%1/s").arg(pace);
}

}  // namespace

PaceBar::PaceBar(AppState& state, RunWindow& window, QMainWindow& mainWindow)
    : QWidget(&mainWindow), state_(state), window_(window) {
  setObjectName(QStringLiteral("PaceBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(4);
  paceButton_ = new QToolButton(this);
  paceButton_->setObjectName(QStringLiteral("Pace"));
  paceButton_->setAutoRaise(true);
  paceButton_->setPopupMode(QToolButton::InstantPopup);
  paceButton_->setFocusPolicy(Qt::NoFocus);
  paceButton_->setToolTip(tr("The pace: steps a second, up to as fast as it goes; slow a run down to watch it"));
  paceButton_->setAccessibleName(tr("Pace"));
  BuildPaceMenu();

  auto* step = new QAction(tr("Step"), &mainWindow);
  step->setObjectName(QStringLiteral("Step"));
  step->setShortcuts(KeysNamed("Step"));
  step->setShortcutContext(Qt::WindowShortcut);
  // The action is in no menu, so it is added to the window itself: a shortcut works only through a
  // widget that holds its action.
  mainWindow.addAction(step);
  connect(step, &QAction::triggered, this, [this] { Step(); });
  stepButton_ = new QToolButton(this);
  stepButton_->setObjectName(QStringLiteral("StepButton"));
  stepButton_->setAutoRaise(true);
  stepButton_->setFocusPolicy(Qt::NoFocus);
  stepButton_->setDefaultAction(step);
  const QString keys = step->shortcut().toString(QKeySequence::NativeText);
  step->setToolTip(tr("Do one step (%1)").arg(keys));
  stepButton_->setAccessibleName(tr("Step"));

  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("PaceTime"));
  label_->setAccessibleName(tr("Step and time"));
  label_->setToolTip(tr("The step and the time t, the sum of dt over the steps done"));
  // Room for a seven-digit step and a time with an exponent, so the label keeps its width while
  // the numbers change.
  label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QStringLiteral("0000000 t=0.00000e+00")));
  row->addWidget(paceButton_);
  row->addWidget(stepButton_);
  row->addWidget(label_);

  follow_ = new QTimer(this);
  follow_->setInterval(kRefreshMilliseconds);
  connect(follow_, &QTimer::timeout, this, [this] { Refresh(); });
  follow_->start();
  // The clock needs its Dt before Refresh reads a time from it, and SetPace needs the menu built
  // above.
  clock_.Reset(state_.taons.Dt);
  SetPace(0);
  Refresh();
}

void PaceBar::RefreshWith(QTimer& beat) {
  // With its own timer stopped, the label now moves only while the beat runs.
  follow_->stop();
  connect(&beat, &QTimer::timeout, this, [this] { Refresh(); });
}

void PaceBar::BuildPaceMenu() {
  auto* menu = new QMenu(paceButton_);
  menu->setObjectName(QStringLiteral("PaceMenu"));
  auto* group = new QActionGroup(menu);
  for (int pace : kPaces) {
    QAction* choice = menu->addAction(PaceName(pace));
    choice->setObjectName(QStringLiteral("Pace%1").arg(pace));
    choice->setCheckable(true);
    choice->setData(pace);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, pace] { SetPace(pace); });
  }
  paceButton_->setMenu(menu);
}

void PaceBar::SetPace(int stepsPerSecond) {
  pace_ = std::max(stepsPerSecond, 0);
  // The action group is exclusive by default, so checking one choice unchecks the last, also when
  // the pace is set from code and not from the menu.
  for (QAction* choice : paceButton_->menu()->actions())
    if (choice->data().toInt() == pace_) choice->setChecked(true);
  paceButton_->setText(ShortPaceName(pace_));
  // The next step is due one interval after the present one.
  if (sinceStart_.isValid()) nextDue_ = sinceStart_.elapsed();
}

void PaceBar::Step() {
  if (window_.Running()) {
    window_.StopRun();
    return;
  }
  // The flag has to be up while the run goes, as BetweenSteps reads it. It is cleared again
  // afterwards for a run that ended before it got there; otherwise the next run would stop after
  // one step.
  oneStep_ = true;
  window_.StartRun();
  oneStep_ = false;
  Refresh();
}

void PaceBar::Refresh() {
  const std::int32_t step = state_.taons.StepCount;
  const double t = static_cast<double>(clock_.TimeAt(step));
  label_->setText(tr("%1 t=%2").arg(step).arg(t, 0, 'g', 6));
  label_->setToolTip(tr("Step %1; the time t, the sum of dt over the steps done: %2")
                         .arg(step)
                         .arg(QString::fromStdString(FloatToText(clock_.TimeAt(step), state_.decimalSeparator))));
}

// Taken from the minimum width, so CornerFit can ask for it while the label is hidden.
int PaceBar::TimeWidth() const { return label_->minimumWidth() + layout()->spacing(); }

void PaceBar::ShowTime(bool show) { label_->setHidden(!show); }

// Asks isHidden, not isVisible, which would also be false while the window itself is not shown
// yet.
bool PaceBar::TimeShown() const { return !label_->isHidden(); }

void PaceBar::RunStarting() {
  sinceStart_.start();
  nextDue_ = 0;
}

void PaceBar::AfterStep(const TaonState& taons) { clock_.Stepped(taons.StepCount, taons.Dt); }

void PaceBar::BetweenSteps() {
  if (oneStep_) {
    oneStep_ = false;
    window_.StopRun();
    return;
  }
  if (pace_ > 0) WaitForNextStep();
}

void PaceBar::WaitForNextStep() {
  // At 20 steps a second the interval is 50 ms and the steps are due at 50, 100, 150 and so on, so
  // the time a step takes comes out of its wait. The caller has checked that the pace is above 0;
  // 1000, the fastest one in the menu, gives 1 ms.
  const qint64 interval = 1000 / pace_;
  // With an interval of 50 and a due time of 100, arriving at 130 means no wait and the next step
  // still due at 150; arriving at 160 moves the due time to 160.
  nextDue_ += interval;
  // Behind by more than a step (the window was busy): start the pace anew
  // rather than catch up in a burst.
  if (sinceStart_.elapsed() > nextDue_ + interval) nextDue_ = sinceStart_.elapsed();
  // A pace picked during the wait sets the due time to now, which ends this wait; the new interval
  // counts from the next call.
  while (window_.Running() && pace_ > 0) {
    const qint64 left = nextDue_ - sinceStart_.elapsed();
    if (left <= 0) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kWaitSliceMilliseconds)));
  }
}

void PaceBar::NewState() {
  clock_.Reset(state_.taons.Dt);
  Refresh();
}

}  // namespace velmora
