/*
 * Moves the view by letting FitCloud and CentreOnCentroid write to state_.view. The two menu
 * commands act at once and ask for a redraw only when no run goes, while the run hooks change the
 * view alone and ask for no drawing. In picture mode the view is left as it is on each of these
 * paths.
 */
#include "app/seeing/CloudKeeper.h"

#include <QAction>
#include <QMenu>

#include "app/gui/AddedKeys.h"
#include "view/CloudFit.h"

namespace velmora {

CloudKeeper::CloudKeeper(AppState& state, RunWindow& window, QMenu& viewMenu, QObject* parent)
    : QObject(parent), state_(state), window_(window) {
  setObjectName(QStringLiteral("CloudKeeper"));
  QAction* fit = viewMenu.addAction(tr("Fit the Cloud"));
  fit->setObjectName(QStringLiteral("FitCloud"));
  fit->setToolTip(tr("Scale and centre the view on the present taons"));
  fit->setShortcuts(KeysNamed("FitCloud"));
  fit->setShortcutContext(Qt::WindowShortcut);
  connect(fit, &QAction::triggered, this, [this] { FitTheCloud(); });
  follow_ = viewMenu.addAction(tr("Follow the Cloud"));
  follow_->setObjectName(QStringLiteral("FollowCloud"));
  follow_->setToolTip(tr("Keep the centre of the taons in the middle of the scene while a run goes"));
  follow_->setCheckable(true);
  follow_->setShortcuts(KeysNamed("FollowCloud"));
  follow_->setShortcutContext(Qt::WindowShortcut);
  connect(follow_, &QAction::toggled, this, [this](bool on) { FollowToggled(on); });
}

void CloudKeeper::FitTheCloud() {
  if (state_.PictureMode) return;
  // The fit stands first in the condition, so the view changes during a run too; only the redraw
  // is left out then, as the run's next frame shows the change.
  if (FitCloud(state_.taons, state_.view) && !window_.Running()) window_.RedrawScene();
}

void CloudKeeper::FollowToggled(bool on) {
  // Unchecking moves nothing: the view stays where it is.
  if (!on || state_.PictureMode) return;
  if (CentreOnCentroid(state_.taons, state_.view) && !window_.Running()) window_.RedrawScene();
}

// Before the step's scene is projected: the run's frame shows the centroid
// in the middle.
void CloudKeeper::AfterStep(const TaonState& taons) {
  if (follow_->isChecked() && !state_.PictureMode) CentreOnCentroid(taons, state_.view);
}

void CloudKeeper::NewState() {
  if (follow_->isChecked() && !state_.PictureMode) CentreOnCentroid(state_.taons, state_.view);
}

}  // namespace velmora
