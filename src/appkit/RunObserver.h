#pragma once
// The main window's one hook for what follows its runs: the window tells a
// RunObserver of every step, fault and change of the state, and an observer
// may ask the window, through RunWindow, to stop its run or to show the
// state it has put in place. The start-up connects them, several at once
// through RunObservers (the recording with its timeline, the trails, the
// pace, the view that follows the cloud).
//
// Per step the window calls BeforeStep and AfterStep (or Faulted): an
// observer keeps that work tiny, since a run does tens of thousands of
// steps a second.

#include "simulation/FloatingPointFault.h"
#include "simulation/StepRules.h"
#include "simulation/TaonState.h"

namespace velmora {

class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // Go was pressed: the first step follows.
  virtual void RunStarting() {}
  // The next step will be done with these options.
  virtual void BeforeStep(const StepOptions&) {}
  // The step completed; taons is the state it left.
  virtual void AfterStep(const TaonState&) {}
  // The step failed with this fault; the run ends.
  virtual void Faulted(const FloatingPointFault&) {}
  // The step's scene and counter are on their way to the screen and the
  // window's events have been handled; the next step follows unless the
  // run was stopped. An observer may hold the run here (the pace), handling
  // events meanwhile, until the next step is due or the run stops.
  virtual void BetweenSteps() {}
  // The run ended (Stop, or a fault).
  virtual void RunEnded() {}
  // A command changed the state between steps (Dt, the editor, ...).
  virtual void StateChanged() {}
  // Another document or a figure replaced the state.
  virtual void NewState() {}
};

// What an observer may ask of the window.
class RunWindow {
 public:
  virtual ~RunWindow() = default;
  virtual bool Running() const = 0;
  // Ends the active run after its current step; nothing when idle.
  virtual void StopRun() = 0;
  // Starts a run as Go does; nothing while one runs or Go is disabled. The
  // run loop returns when the run ends.
  virtual void StartRun() = 0;
  // Shows the program state as it is now: the scene, the listing, the
  // parameter fields and the step counter.
  virtual void ShowState() = 0;
  // Draws the scene (or the picture) again from the state and the view as
  // they are now; a fault is shown in the window's error box.
  virtual void RedrawScene() = 0;
};

}  // namespace velmora
