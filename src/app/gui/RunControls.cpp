// The run: the Go/Stop button with its two lamps, the run loop with the
// message pump between steps, the time label and the time-step field.
//
// A run steps far faster than a screen shows frames. Every step is whole,
// reads the switches, runs the scene's drawing arithmetic (so a fault in it
// ends the run at that step) and hands the listing its values; the pixels of
// the scene, the listing's texts and the time label are made at most once
// per screen frame, from the latest step, and at once when the run ends.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "app/gui/Lamp.h"
#include "app/gui/MainForm.h"
#include "view/qt/QImageSurface.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/RepaintThrottle.h"
#include "view/widgets/SceneWidget.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"
#include "simulation/RunSession.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

const QColor kLampLime(0, 255, 0), kLampGreen(0, 128, 0), kLampRed(255, 0, 0), kLampMaroon(128, 0, 0);

// The smallest rectangle round a frame's squares (2 by 2 pixels each). A
// square at the edge of the 32-bit range wraps round; its part that wraps
// lies far outside any image.
QRect MarksArea(const SceneFrame& frame) {
  QRect area;
  for (int k = 0; k < frame.marks; ++k) {
    const SceneFrame::Mark& m = frame.mark[k];
    if (m.x < -2 || m.y < -2 || m.x > 1 << 24 || m.y > 1 << 24) continue;  // off every image
    area = area.united(QRect(m.x, m.y, 2, 2));
  }
  return area;
}

}  // namespace

void TMainForm::SetIdleLook() {
  Go->setText(tr("Go"));
  if (okIcon_.isNull()) okIcon_ = style()->standardIcon(QStyle::SP_DialogApplyButton);
  Go->setIcon(okIcon_);
  Go->setDefault(true);
  ShapeRed->SetFill(kLampMaroon);
  ShapeLime->SetFill(kLampLime);
}

void TMainForm::SetRunningLook() {
  Go->setText(tr("Stop"));
  if (cancelIcon_.isNull()) cancelIcon_ = style()->standardIcon(QStyle::SP_DialogCancelButton);
  Go->setIcon(cancelIcon_);
  Go->setDefault(false);
  ShapeRed->SetFill(kLampRed);
  ShapeLime->SetFill(kLampGreen);
}

void TMainForm::SetImagesEnabled(bool enabled) {
  // The submenu's commands and their shortcuts go with it.
  Images->setEnabled(enabled);
  Images->menuAction()->setEnabled(enabled);
  Daons1->setEnabled(enabled);
  Spiral1->setEnabled(enabled);
}

void TMainForm::GoClick() {
  if (!state_.taons.Stopped) {
    // The active run loop, whose message pump dispatched this click, ends
    // when the pump returns.
    SetIdleLook();
    state_.taons.Stopped = true;
    SetImagesEnabled(true);
    return;
  }
  runObservers_.RunStarting();
  SetRunningLook();
  state_.taons.Stopped = false;
  SetImagesEnabled(false);
  RunLoop(state_.taons.StepCount);
  if (closeRequested_ && state_.taons.Stopped) {
    // Exit was chosen during the run: close once back in the main loop.
    closeRequested_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

void TMainForm::EndRunAfterFault() {
  if (state_.taons.Stopped) return;
  SetIdleLook();
  state_.taons.Stopped = true;
  SetImagesEnabled(true);
}

void TMainForm::RunLoop(std::int32_t firstStep) {
  // The session keeps its own counter: a StepCount set by a handler during
  // the run (New, Open) is overwritten by the next step.
  RunSession session(*engine_, state_.taons, firstStep);
  FollowScreenRate();
  long steps = 0;
  RunObserver& observer = runObservers_;
  try {
    for (;;) {
      const StepOptions options = CurrentStepOptions();
      observer.BeforeStep(options);
      std::int32_t n;
      try {
        n = session.Step(options);
      } catch (const FloatingPointFault& fault) {
        observer.Faulted(fault);
        throw;
      }
      observer.AfterStep(state_.taons);
      if (state_.taons.ShowTime) ShowStepNumber(n);
      DrawSceneOfStep();
      if (ShowList->isChecked()) FillListing();
      if (stopAfter_ > 0 && ++steps >= stopAfter_) GoClick();
      QCoreApplication::processEvents();
      observer.BetweenSteps();
      if (state_.taons.Stopped) {
        ShowLatestStep();
        observer.RunEnded();
        return;
      }
    }
  } catch (...) {
    // A fault ends the run in the middle of a step: the last whole step
    // shown, back to the idle look, then the guard shows the error.
    ShowLatestStep();
    EndRunAfterFault();
    observer.RunEnded();
    throw;
  }
}

void TMainForm::StopRun() {
  if (Running()) GoClick();
}

void TMainForm::StartRun() {
  if (!Running() && Go->isEnabled()) Go->click();
}

void TMainForm::RedrawScene() {
  guard_.Run([this] { Redraw(); });
}

void TMainForm::ShowState() {
  stepShown_ = state_.taons.StepCount;
  LTime->setText(QString::number(stepShown_));
  FillListing();
  FillParameterFields();
  DrawSceneNow();
}

void TMainForm::DrawSceneOfStep() {
  // A fault leaves the frame of the step before, as it leaves the image.
  try {
    ProjectScene(state_.taons, state_.view, Area(), state_.ShowNumbers, Taoscope->isChecked(), sceneFrame_);
  } catch (const FloatingPointFault& fault) {
    SceneFaulted(fault);
  }
  drawingFault_.Forget();
  scene_->ImageBehind([this] { return PaintSceneFrame(); });
}

// Into an image that still holds the frame painted last, only the squares
// that moved are painted again; the part of the image that changed is
// returned, for the screen to copy only that.
QRegion TMainForm::PaintSceneFrame() {
  const QSize size = sceneImage_.size();
  PrepareImage();
  if (LayersOn(layers_)) return PaintLayeredFrame();
  const bool holdsShown = shownGeneration_ == scene_->ImageGeneration() && sceneImage_.size() == size;
  QRegion changed;
  {
    QImageSurface surface(sceneImage_);
    if (holdsShown && PaintSceneChanges(surface, shownFrame_, sceneFrame_)) {
      changed = MarksArea(shownFrame_).united(MarksArea(sceneFrame_)) & sceneImage_.rect();
    } else {
      PaintScene(surface, sceneFrame_);
      changed = sceneImage_.rect();
    }
  }
  shownFrame_ = sceneFrame_;
  shownGeneration_ = scene_->ImageGeneration();
  return changed;
}

// With layers the whole scene is drawn again from the latest state, at most
// once per screen frame: the squares were placed by this step's projection
// already, and a trail point the view cannot place is left out.
QRegion TMainForm::PaintLayeredFrame() {
  try {
    QImageSurface surface(sceneImage_);
    DrawLayeredScene(surface, state_.taons, state_.view, sceneFrame_.area, sceneFrame_.ShowNumbers,
                     Taoscope->isChecked(), *layers_);
  } catch (const FloatingPointFault&) {
    // The view changed since the step was projected: its own frame then.
    x87::ClearFlags();
    QImageSurface surface(sceneImage_);
    PaintScene(surface, sceneFrame_);
  }
  // The next plain frame paints the whole image.
  shownGeneration_ = -1;
  return sceneImage_.rect();
}

void TMainForm::ShowStepNumber(std::int32_t n) {
  stepShown_ = n;
  timeThrottle_->Request();
}

// The scene, the listing and the time label are shown at most once per frame
// of the screen the window is on.
void TMainForm::FollowScreenRate() {
  const QScreen* shownOn = screen();
  const int frame = RepaintThrottle::FrameMilliseconds(shownOn != nullptr ? shownOn->refreshRate() : 0);
  if (timeThrottle_ == nullptr)
    timeThrottle_ = new RepaintThrottle([this] { LTime->setText(QString::number(stepShown_)); }, frame, this);
  timeThrottle_->SetInterval(frame);
  scene_->SetFrameInterval(frame);
  listing_->SetFrameInterval(frame);
}

void TMainForm::ShowLatestStep() {
  scene_->FlushRepaint();
  listing_->FlushRepaint();
  if (timeThrottle_ != nullptr) timeThrottle_->Flush();
}

ForceSwitches TMainForm::CurrentSwitches() const {
  ForceSwitches s;
  s.group1Off = CheckBox1->isChecked();
  s.group2Off = CheckBox2->isChecked();
  s.group3Off = CheckBox3->isChecked();
  s.vForm = CheckBox4->isChecked();
  s.taoscope = Taoscope->isChecked();
  return s;
}

StepOptions TMainForm::CurrentStepOptions() const {
  StepOptions o;
  o.edition = state_.edition;
  o.Blockade = Blockade->isChecked();
  o.Cool = Cool != nullptr && Cool->isChecked();
  o.switches = CurrentSwitches();
  return o;
}

void TMainForm::LTimeDblClick() { state_.taons.ShowTime = !state_.taons.ShowTime; }

void TMainForm::EditDTExit() {
  state_.taons.Dt = TextToFloat(EditDT->text().toStdString(), state_.decimalSeparator);
  runObservers_.StateChanged();
}

}  // namespace velmora
