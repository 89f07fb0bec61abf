#pragma once
// The pace of a run, in the menu bar's corner: a menu of steps a second
// (from 1 up to "as fast as it goes", the default, which leaves the run
// loop as it always was), the "Step" command that does exactly one step,
// and the step with the time t of the run (the sum of Dt over the steps
// done, RunClock), shown at all times.
//
// A slowed run waits between steps, handling the window's events, until
// the next step is due; Stop ends the wait at once. Step starts a run that
// the pace ends after its first step; during a run it ends the run after
// the current step, so the run can go on one step at a time.

#include <QElapsedTimer>
#include <QWidget>

#include "simulation/RunClock.h"
#include "appkit/AppState.h"
#include "appkit/RunObserver.h"

class QAction;
class QLabel;
class QMainWindow;
class QTimer;
class QToolButton;

namespace velmora {

class PaceBar : public QWidget, public RunObserver {
  Q_OBJECT

 public:
  PaceBar(AppState& state, RunWindow& window, QMainWindow& mainWindow);

  // Steps a second; 0: as fast as it goes.
  void SetPace(int stepsPerSecond);
  int Pace() const { return pace_; }
  void Step();
  // The step and t as the label shows them now.
  void Refresh();
  // Refreshes on `beat` in place of its own timer: another label refreshed
  // on it (the timeline's) then names the same step.
  void RefreshWith(QTimer& beat);
  // The width of the step and time label, and whether it shows: a window
  // too narrow for it leaves the menus their room.
  int TimeWidth() const;
  void ShowTime(bool show);
  bool TimeShown() const;

  void RunStarting() override;
  void AfterStep(const TaonState& taons) override;
  void BetweenSteps() override;
  void NewState() override;

 private:
  void BuildPaceMenu();
  void WaitForNextStep();

  AppState& state_;
  RunWindow& window_;
  RunClock clock_;
  int pace_ = 0;
  bool oneStep_ = false;
  QElapsedTimer sinceStart_;
  qint64 nextDue_ = 0;  // milliseconds since the run started
  QToolButton* paceButton_ = nullptr;
  QToolButton* stepButton_ = nullptr;
  QLabel* label_ = nullptr;
  QTimer* follow_ = nullptr;
};

}  // namespace velmora
