#pragma once
// The scene's layers in the window: View > "Trails" with the number of steps
// each trail keeps set beside it (0, the default, is off), and View >
// "Colour by" Group (the default), Speed or Kinetic energy. The trail store
// is fed after every step while trails are on; with trails off and colours
// by group the window draws its scene exactly as it did without layers.

#include <QObject>

#include "appkit/AppState.h"
#include "appkit/RunObserver.h"
#include "simulation/TrailStore.h"
#include "view/SceneLayers.h"

class QMenu;
class QSpinBox;

namespace velmora {

class TMainForm;

class SceneLayersMenu : public QObject, public RunObserver {
  Q_OBJECT

 public:
  // Adds the commands to `viewMenu`; `barTop` keeps the colour bar clear of
  // the control over the scene's corner.
  SceneLayersMenu(AppState& state, TMainForm& window, QMenu& viewMenu, int barTop);

  // Steps each trail keeps; 0: off.
  void SetTrailLength(int steps);
  void SetColourBy(ColourBy by);
  const SceneLayers& Layers() const { return layers_; }

  void RunStarting() override { FollowShownStep(); }
  void AfterStep(const TaonState& taons) override;
  void NewState() override;

 private:
  void AddTrailsCommand(QMenu& viewMenu);
  void AddColourCommands(QMenu& viewMenu);
  void Changed();
  void FollowShownStep();

  AppState& state_;
  TMainForm& window_;
  TrailStore trails_;
  std::int32_t lastStep_ = 0;  // the step of the newest trail point
  SceneLayers layers_;
  QSpinBox* length_ = nullptr;
  QMenu* colours_ = nullptr;
};

}  // namespace velmora
