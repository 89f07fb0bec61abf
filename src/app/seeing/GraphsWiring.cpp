#include "app/seeing/GraphsWiring.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "app/gui/AddedKeys.h"
#include "appkit/DialogStart.h"
#include "graphs/GraphsWindow.h"
#include "simulation/Observables.h"

namespace velmora {

namespace {

// How often the marker looks for the step on view while the graphs show:
// the timeline moves by its slider and keys, not through the run hook.
constexpr int kMarkerMilliseconds = 100;

}  // namespace

GraphsWiring::GraphsWiring(AppState& state, QWidget& window, QMenu& viewMenu, Dialogs& dialogs,
                           std::function<std::int64_t()> shownStep)
    : QObject(&window),
      state_(state),
      graphs_(new GraphsWindow(history_, dialogs, &window)),
      shownStep_(std::move(shownStep)),
      marker_(new QTimer(this)) {
  graphs_->SetDialogStart([this](const std::string& last) { return DialogStart(state_, last); });
  QAction* open = viewMenu.addAction(tr("Graphs"));
  open->setObjectName(QStringLiteral("Graphs"));
  open->setShortcuts(KeysNamed("Graphs"));
  open->setShortcutContext(Qt::WindowShortcut);
  connect(open, &QAction::triggered, this, &GraphsWiring::OpenGraphs);
  marker_->setInterval(kMarkerMilliseconds);
  connect(marker_, &QTimer::timeout, this, &GraphsWiring::FollowShownStep);
}

void GraphsWiring::OpenGraphs() {
  graphs_->show();
  graphs_->raise();
  graphs_->activateWindow();
  // The state on view is the curves' start, unless it is a step they
  // already hold (a past step the timeline shows keeps the later samples).
  const std::vector<ObservablesSample>& samples = history_.Samples();
  if (samples.empty() || state_.taons.StepCount > samples.back().step)
    history_.Offer(state_.taons.StepCount, state_.taons);
  FollowShownStep();
  marker_->start();
}

void GraphsWiring::FollowShownStep() {
  if (!graphs_->isVisible()) {
    marker_->stop();
    return;
  }
  graphs_->SetMarkerStep(shownStep_ ? std::optional<long long>(shownStep_()) : std::nullopt);
}

void GraphsWiring::SampleFromHere() {
  const TaonState& taons = state_.taons;
  const std::vector<ObservablesSample>& samples = history_.Samples();
  if (history_.Watched())
    history_.Offer(taons.StepCount, taons);
  else if (!samples.empty() && taons.StepCount <= samples.back().step)
    // Closed, the history still loses the samples the run leaves behind.
    history_.Append(taons.StepCount, ObservablesOf(taons));
}

void GraphsWiring::RunStarting() { SampleFromHere(); }

void GraphsWiring::AfterStep(const TaonState& taons) { history_.Offer(taons.StepCount, taons); }

void GraphsWiring::StateChanged() { SampleFromHere(); }

void GraphsWiring::NewState() {
  history_.Clear();
  if (history_.Watched()) history_.Offer(state_.taons.StepCount, state_.taons);
}

}  // namespace velmora
