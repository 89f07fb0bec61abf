#pragma once
// Keeps the cloud in view: View > "Fit the Cloud" scales and centres the
// view on the present taons once; "Follow the Cloud", while checked, puts
// their centroid in the middle of the scene after every step of a run (and
// once when it is checked). The arithmetic is the view library's
// (CloudFit.h); the picture mode is left alone.

#include <QObject>

#include "appkit/AppState.h"
#include "appkit/RunObserver.h"

class QAction;
class QMenu;

namespace velmora {

class CloudKeeper : public QObject, public RunObserver {
  Q_OBJECT

 public:
  // Adds the two commands to `viewMenu`.
  CloudKeeper(AppState& state, RunWindow& window, QMenu& viewMenu, QObject* parent);

  void FitTheCloud();
  void FollowToggled(bool on);

  void AfterStep(const TaonState& taons) override;
  void NewState() override;

 private:
  AppState& state_;
  RunWindow& window_;
  QAction* follow_ = nullptr;
};

}  // namespace velmora
