#pragma once
// The timeline in the main window: a slider over the recorded steps with
// the shown step written beside it, in the menu bar's free right-hand
// corner (it hides nothing the window shows), and its commands: View >
// "Go to Step…" and the keys for one step back or forward and the first or
// last recorded step (their keys are in the window's table, AddedKeys.h).
//
// A command met during a run stops the run and acts once the run loop has
// returned, so the run's last frame cannot be painted over the step shown.

#include <cstdint>
#include <memory>

#include <QCoreApplication>
#include <QWidget>

#include "appkit/ErrorGuard.h"

class QLabel;
class QMainWindow;
class QSlider;
class QTimer;

namespace velmora {

class Dialogs;
class RunTimeline;
class RunWindow;

class TimelineBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TimelineBar)

 public:
  TimelineBar(RunTimeline& timeline, RunWindow& window, QMainWindow& mainWindow, Dialogs& dialogs);

  // The slider's range and the label, from the recording as it is now (the
  // bar follows by itself a few times a second).
  void Refresh();

  // Shows recorded step `step`; one beyond the recording shows its nearest
  // end and says so.
  void ShowStep(std::int64_t step);
  void GoToStep();

 private:
  void AddCommands(QMainWindow& mainWindow);
  // Runs `command` now, or after stopping the run once its loop returned.
  void WhenIdle(void (TimelineBar::*command)());
  void Moved(int position);
  void GoToStepWhenIdle();
  void StepBack();
  void StepForward();
  void FirstStep();
  void LastStep();
  void ShowWhenIdle(std::int64_t step);
  void ShowWanted();

  RunTimeline& timeline_;
  RunWindow& window_;
  Dialogs& dialogs_;
  ErrorGuard guard_;
  QSlider* slider_ = nullptr;
  QLabel* label_ = nullptr;
  QTimer* follow_ = nullptr;
  std::int64_t wanted_ = 0;
};

}  // namespace velmora
