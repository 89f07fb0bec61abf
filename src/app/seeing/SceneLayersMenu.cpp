#include "app/seeing/SceneLayersMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QWidgetAction>

#include "app/gui/MainForm.h"

namespace velmora {

namespace {

// Up to 5000 positions of 60 taons: about 19 MB.
constexpr int kLongestTrail = 5000;
constexpr int kTrailStep = 50;
// How often an idle window looks for a step the timeline put on view: it
// moves by its slider and keys, not through the run hook.
constexpr int kFollowMilliseconds = 100;

}  // namespace

SceneLayersMenu::SceneLayersMenu(AppState& state, TMainForm& window, QMenu& viewMenu, int barTop)
    : QObject(&window), state_(state), window_(window) {
  setObjectName(QStringLiteral("SceneLayersMenu"));
  layers_.trails = &trails_;
  layers_.barTop = barTop;
  AddTrailsCommand(viewMenu);
  AddColourCommands(viewMenu);
  window_.SetSceneLayers(&layers_);
  auto* follow = new QTimer(this);
  follow->setInterval(kFollowMilliseconds);
  connect(follow, &QTimer::timeout, this, [this] { FollowShownStep(); });
  follow->start();
}

void SceneLayersMenu::AddTrailsCommand(QMenu& viewMenu) {
  auto* row = new QWidget(&viewMenu);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(24, 2, 8, 2);
  auto* caption = new QLabel(tr("Trails"), row);
  length_ = new QSpinBox(row);
  length_->setObjectName(QStringLiteral("TrailLength"));
  length_->setRange(0, kLongestTrail);
  length_->setSingleStep(kTrailStep);
  length_->setSpecialValueText(tr("off"));
  length_->setSuffix(tr(" steps"));
  length_->setAccessibleName(tr("Trails: steps each trail keeps"));
  length_->setToolTip(tr("Each taon draws its path over this many last steps; off: no trails"));
  caption->setBuddy(length_);
  layout->addWidget(caption);
  layout->addStretch();
  layout->addWidget(length_);
  auto* action = new QWidgetAction(&viewMenu);
  action->setObjectName(QStringLiteral("Trails"));
  action->setText(tr("Trails"));
  action->setDefaultWidget(row);
  viewMenu.addAction(action);
  connect(length_, &QSpinBox::valueChanged, this, [this](int steps) { SetTrailLength(steps); });
  // Enter in the field is done with the menu, as a command would be.
  connect(length_, &QSpinBox::editingFinished, &viewMenu, [&viewMenu] {
    if (viewMenu.isVisible()) viewMenu.close();
  });
}

void SceneLayersMenu::AddColourCommands(QMenu& viewMenu) {
  colours_ = viewMenu.addMenu(tr("Colour by"));
  colours_->setObjectName(QStringLiteral("ColourBy"));
  auto* group = new QActionGroup(colours_);
  struct Choice {
    const char* name;
    QString caption;
    ColourBy by;
  };
  const Choice choices[] = {{"ColourByGroup", tr("Group"), ColourBy::Group},
                            {"ColourBySpeed", tr("Speed"), ColourBy::Speed},
                            {"ColourByKinetic", tr("Kinetic energy"), ColourBy::Kinetic}};
  for (const Choice& c : choices) {
    QAction* action = colours_->addAction(c.caption);
    action->setObjectName(QString::fromLatin1(c.name));
    action->setCheckable(true);
    action->setChecked(c.by == ColourBy::Group);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, by = c.by] { SetColourBy(by); });
  }
}

void SceneLayersMenu::SetTrailLength(int steps) {
  steps = std::clamp(steps, 0, kLongestTrail);
  if (steps == trails_.Length()) return;
  {
    const QSignalBlocker quiet(length_);
    length_->setValue(steps);
  }
  trails_ = TrailStore(steps);
  // The trail begins where the taons are now.
  lastStep_ = state_.taons.StepCount;
  if (steps > 0 && !state_.PictureMode) trails_.Add(state_.taons);
  Changed();
}

void SceneLayersMenu::SetColourBy(ColourBy by) {
  layers_.colourBy = by;
  const int index = static_cast<int>(by);
  colours_->actions().at(index)->setChecked(true);
  Changed();
}

void SceneLayersMenu::Changed() {
  // A run shows the layers with its next frame.
  if (!window_.Running() && !state_.PictureMode) window_.RedrawScene();
}

void SceneLayersMenu::FollowShownStep() {
  if (trails_.Length() == 0 || state_.PictureMode || window_.Running()) return;
  if (state_.taons.StepCount == lastStep_) return;
  // Another step on view (the timeline's): the trail kept is no path to it,
  // so it begins anew where the taons are.
  trails_.Clear();
  lastStep_ = state_.taons.StepCount;
  trails_.Add(state_.taons);
  window_.RedrawScene();
}

void SceneLayersMenu::AfterStep(const TaonState& taons) {
  if (trails_.Length() == 0 || state_.PictureMode) return;
  // A run from a past step (the timeline): the trail of the steps after it
  // is no path this run takes.
  if (taons.StepCount != lastStep_ + 1) trails_.Clear();
  lastStep_ = taons.StepCount;
  trails_.Add(taons);
}

void SceneLayersMenu::NewState() { trails_.Clear(); }

}  // namespace velmora
