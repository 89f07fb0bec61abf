#pragma once
// The graphs window in the main window: View > "Graphs" opens or raises it;
// after each step the run's state is offered to the quantities' history,
// which computes nothing while the window is closed; a new state clears the
// history; a run or a change from an earlier step drops the samples after
// it; the step the window shows (the timeline's) is marked on the graphs;
// the save dialogs open in the document's folder.

#include <cstdint>
#include <functional>

#include <QObject>

#include "appkit/AppState.h"
#include "appkit/RunObserver.h"
#include "simulation/ObservablesHistory.h"

class QMenu;
class QTimer;

namespace velmora {

class Dialogs;
class GraphsWindow;

class GraphsWiring : public QObject, public RunObserver {
  Q_OBJECT

 public:
  // Adds the command to `viewMenu`; `shownStep` gives the step on view for
  // the marker (none: no marker). `window` is the graphs window's parent.
  GraphsWiring(AppState& state, QWidget& window, QMenu& viewMenu, Dialogs& dialogs,
               std::function<std::int64_t()> shownStep);

  // Shows the graphs window, or raises it when it shows.
  void OpenGraphs();
  GraphsWindow& Graphs() const { return *graphs_; }
  const ObservablesHistory& History() const { return history_; }

  void RunStarting() override;
  void AfterStep(const TaonState& taons) override;
  void StateChanged() override;
  void NewState() override;

 private:
  void FollowShownStep();
  // The present state at its step, replacing the samples from that step on.
  void SampleFromHere();

  AppState& state_;
  ObservablesHistory history_;
  GraphsWindow* graphs_ = nullptr;
  std::function<std::int64_t()> shownStep_;
  QTimer* marker_ = nullptr;
};

}  // namespace velmora
