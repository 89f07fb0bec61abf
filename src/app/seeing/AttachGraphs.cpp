/*
 * Adds the graphs to the window's View menu and registers them to hear of its runs.
 */
#include "app/seeing/AttachGraphs.h"

#include <QMenu>

#include "app/gui/MainForm.h"
#include "app/seeing/GraphsWiring.h"

namespace velmora {

GraphsWiring& AttachGraphs(TMainForm& window, AppState& state, Dialogs& dialogs,
                           std::function<std::int64_t()> shownStep) {
  auto* view = window.findChild<QMenu*>(QStringLiteral("View1"));
  // The menu must exist already: the wiring takes it by reference.
  Q_ASSERT(view != nullptr);
  view->addSeparator();
  auto* wiring = new GraphsWiring(state, window, *view, dialogs, std::move(shownStep));
  window.AddRunObserver(*wiring);
  return *wiring;
}

}  // namespace velmora
