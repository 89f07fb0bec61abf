/*
 * Turns slider moves and key commands into a recorded step put in the program state, and shows
 * which step that is. Moves and step keys go through ShowWhenIdle, which clamps the target and
 * keeps it in wanted_; Go to Step asks for a number instead and is not clamped here. Both pass
 * WhenIdle, which acts at once or stops the run and queues the command. They end in ShowStep,
 * which changes the state first, then has the window show it, then updates the slider and label. A
 * timer calls Refresh as well, so the bar follows a recording that grows during a run.
 */
#include "app/timeline/TimelineBar.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include "app/gui/AddedKeys.h"
#include "app/timeline/RunTimeline.h"
#include "appkit/Dialogs.h"
#include "appkit/RunObserver.h"
#include "simulation/FloatingPointFault.h"

namespace velmora {

namespace {

constexpr int kFollowMilliseconds = 200;
constexpr int kSliderWidth = 160;

// Steps are 64-bit but slider positions are int, so a step out of range is pinned to the nearest
// int: 3000000000 becomes 2147483647.
int ToSlider(std::int64_t step) {
  return static_cast<int>(std::clamp<std::int64_t>(step, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// `before` tells at which end the request fell. With steps 10 to 40 recorded, asking for 50 names
// 50 and then 40 in the second text.
QString BeyondText(std::int64_t asked, std::int64_t shown, bool before) {
  return before ? TimelineBar::tr("Step %1 is before the recording: the first recorded step, %2, is shown.")
                      .arg(asked)
                      .arg(shown)
                : TimelineBar::tr("Step %1 is not recorded yet: the last recorded step, %2, is shown.")
                      .arg(asked)
                      .arg(shown);
}

}  // namespace

TimelineBar::TimelineBar(RunTimeline& timeline, RunWindow& window, QMainWindow& mainWindow, Dialogs& dialogs)
    : QWidget(&mainWindow), timeline_(timeline), window_(window), dialogs_(dialogs), guard_(dialogs, &mainWindow) {
  setObjectName(QStringLiteral("TimelineBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 0, 6, 0);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("Timeline"));
  slider_->setFixedWidth(kSliderWidth);
  // The window's fields keep the keyboard; the timeline has its own keys.
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setAccessibleName(tr("Timeline"));
  // The tooltip reads the same KeysNamed table that AddCommands takes its shortcuts from, so the
  // two agree.
  QStringList keys;
  for (const char* command : {"StepBack", "StepForward", "FirstStep", "LastStep", "GoToStep"})
    for (const QKeySequence& key : KeysNamed(command)) keys << key.toString(QKeySequence::NativeText);
  slider_->setToolTip(tr("The recorded steps of the run: drag to show one (%1)")
                          .arg(keys.join(QStringLiteral(", "))));
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("TimelineStep"));
  label_->setToolTip(tr("The step shown, of the last recorded"));
  label_->setAccessibleName(tr("Step shown"));
  // Room for long runs from the start: the menu bar sizes its corner once.
  label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QStringLiteral("00000000 / 00000000")));
  label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(slider_);
  row->addWidget(label_);
  // valueChanged also fires when code sets the value, not just on a drag; Refresh blocks it for
  // that reason.
  connect(slider_, &QSlider::valueChanged, this, guard_.Wrap([this](int position) { Moved(position); }));
  follow_ = new QTimer(this);
  follow_->setObjectName(QStringLiteral("TimelineFollow"));
  follow_->setInterval(kFollowMilliseconds);
  connect(follow_, &QTimer::timeout, this, [this] { Refresh(); });
  follow_->start();
  AddCommands(mainWindow);
  Refresh();
}

void TimelineBar::AddCommands(QMainWindow& mainWindow) {
  struct Command {
    const char* name;
    const char* caption;
    void (TimelineBar::*run)();
    bool inMenu;
  };
  // Captions are stored untranslated and only marked for translation; tr() is applied when the
  // action is made.
  static constexpr Command kCommands[] = {
      {"GoToStep", QT_TR_NOOP("Go to Step\u2026"), &TimelineBar::GoToStepWhenIdle, true},
      {"StepBack", QT_TR_NOOP("Step Back"), &TimelineBar::StepBack, false},
      {"StepForward", QT_TR_NOOP("Step Forward"), &TimelineBar::StepForward, false},
      {"FirstStep", QT_TR_NOOP("First Recorded Step"), &TimelineBar::FirstStep, false},
      {"LastStep", QT_TR_NOOP("Last Recorded Step"), &TimelineBar::LastStep, false},
  };
  // Without a View1 menu the lookup gives null, and Go to Step is then added to the window like
  // the other commands, so its keys still work.
  auto* view = mainWindow.findChild<QMenu*>(QStringLiteral("View1"));
  if (view != nullptr) view->addSeparator();
  for (const Command& c : kCommands) {
    auto* action = new QAction(tr(c.caption), &mainWindow);
    action->setObjectName(QString::fromLatin1(c.name));
    action->setShortcuts(KeysNamed(c.name));
    action->setShortcutContext(Qt::WindowShortcut);
    // A QAction's shortcut works only once the action belongs to a widget, so each one is added to
    // the menu or to the window itself.
    if (view != nullptr && c.inMenu)
      view->addAction(action);
    else
      mainWindow.addAction(action);
    // The member pointer is copied into the lambda, which runs long after the loop. With the bar
    // as context, the connection ends when the bar is destroyed.
    connect(action, &QAction::triggered, this, guard_.Wrap([this, run = c.run] { (this->*run)(); }));
  }
}

void TimelineBar::GoToStepWhenIdle() { WhenIdle(&TimelineBar::GoToStep); }
void TimelineBar::StepBack() { ShowWhenIdle(timeline_.ShownStep() - 1); }
void TimelineBar::StepForward() { ShowWhenIdle(timeline_.ShownStep() + 1); }
void TimelineBar::FirstStep() { ShowWhenIdle(timeline_.FirstStep()); }
void TimelineBar::LastStep() { ShowWhenIdle(timeline_.LastStep()); }

// The target is kept in a member because WhenIdle takes commands without arguments. It is fixed
// when the key is pressed: Step Back at step 20 of a run aims at 19, even if the run records
// another step before it stops. A second request made before the queued one acts replaces the
// target.
void TimelineBar::ShowWhenIdle(std::int64_t step) {
  // The keys stop at the recording's ends, with no message.
  wanted_ = std::clamp(step, timeline_.FirstStep(), timeline_.LastStep());
  WhenIdle(&TimelineBar::ShowWanted);
}

void TimelineBar::WhenIdle(void (TimelineBar::*command)()) {
  if (!window_.Running()) {
    (this->*command)();
    return;
  }
  window_.StopRun();
  // The queued call runs outside the wrapper of the signal that started it, so it needs a wrapper
  // of its own; ShowStep can throw. The timer is bound to the bar and does nothing once the bar is
  // gone.
  QTimer::singleShot(0, this, guard_.Wrap([this, command] { (this->*command)(); }));
}

void TimelineBar::Moved(int position) { ShowWhenIdle(position); }

void TimelineBar::ShowWanted() { ShowStep(wanted_); }

// The number is passed on unclamped, so that ShowStep can tell the user when it lies outside the
// recording.
void TimelineBar::GoToStep() {
  const std::optional<long long> asked =
      dialogs_.AskNumber(window(), tr("Go to Step"), tr("Step:"), timeline_.ShownStep());
  if (!asked) return;
  ShowStep(*asked);
}

void TimelineBar::ShowStep(std::int64_t step) {
  const SeenStep& seen = timeline_.Show(step);
  // Copied because `seen` refers to the timeline's own shown step, which a run or a change can
  // clear while the message box below handles events.
  const std::string fault = seen.fault;
  window_.ShowState();
  Refresh();
  // A differing step means the request was clamped. With steps 10 to 40 recorded, asking for 5
  // shows 10, and 5 < 10 selects the "before" text.
  if (seen.step != step) dialogs_.Inform(window(), BeyondText(step, seen.step, step < seen.step));
  // The state shown is the one the failed step left, as the run showed it.
  if (!fault.empty()) throw FloatingPointFault(fault);
}

void TimelineBar::Refresh() {
  // Without the blocker, setRange and setValue would come back through Moved. When a run grows
  // from step 20 to 25, the new value would count as a user's move and stop the run.
  const QSignalBlocker quiet(slider_);
  // The range goes first because a slider clamps its value to it: with the old maximum 20, setting
  // 25 would leave the handle at 20.
  slider_->setRange(ToSlider(timeline_.FirstStep()), ToSlider(timeline_.LastStep()));
  // A handle the user holds stays where it is held.
  if (!slider_->isSliderDown()) slider_->setValue(ToSlider(timeline_.ShownStep()));
  label_->setText(QStringLiteral("%1 / %2").arg(timeline_.ShownStep()).arg(timeline_.LastStep()));
}

}  // namespace velmora
