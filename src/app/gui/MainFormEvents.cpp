// Window events of the main window and how they map onto the handlers:
//
//  - FormPaint runs when the platform shows or exposes the window (first
//    show, un-minimise, uncovered), never for repaints the program asks for
//    itself: the scene widget's own paint only copies the drawn image.
//  - FormResize runs on the window's resize.
//  - A control's exit (EditDTExit, CommentExit) runs when the focus moves
//    from it to another control of this window.
//  - Enter presses Go while it has the OK look, Escape while it has the
//    Cancel look, from any control that leaves the key unused.
//  - A window shortcut wins over the focused control's own use of the key.

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include "appkit/Dialogs.h"
#include "app/gui/HelpWindow.h"
#include "app/gui/MainForm.h"
#include "appkit/WindowLook.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"
#include "view/PictureRenderer.h"
#include "view/Projection.h"
#include "view/widgets/ListingModel.h"
#include "view/qt/QImageSurface.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

int TMainForm::OuterWidth() const { return frameGeometry().width(); }

int TMainForm::PanelTop() const { return Pan->geometry().top(); }

SceneArea TMainForm::Area() const { return SceneArea{OuterWidth(), PanelTop()}; }

void TMainForm::FormPaint() {
  ApplyCentreRule(state_.view, OuterWidth(), PanelTop());
  if (!state_.PictureMode) state_.FileName = state_.StartFileText;
  // A faulted drawing ends the paint before the listing, as the fault would.
  if (!RedrawUnlessFaulted()) return;
  if (!state_.PictureMode) FillListing();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  guard_.Run([this] { FormResize(); });
}

void TMainForm::FormResize() {
  ApplyCentreRule(state_.view, OuterWidth(), PanelTop());
  LayOutPanLeft();
  RedrawUnlessFaulted();
}

void TMainForm::LayOutPanLeft() {
  const int left = Panel1->geometry().left();
  // A window narrower than the right-hand panel leaves no room: width 0.
  auto room = [](int width) { return std::max(width, 0); };
  FName->resize(room(left - 2), FName->height());
  PageControl->resize(room(left - 5), PageControl->height());
  Comment->resize(room(left - 2), PageControl->height() - 29);
  DaonsTable->resize(room(left - 7), PageControl->height() - 29);
  // Truncated toward zero: an integer division, as the layout has always used.
  const int columnWidth = std::max((left - 35) / 6, 1);
  DaonsTable->horizontalHeader()->setMinimumSectionSize(1);
  DaonsTable->horizontalHeader()->setDefaultSectionSize(columnWidth);
  DaonsTable->verticalHeader()->setFixedWidth(columnWidth);
}

void TMainForm::FocusChanged(QWidget* old, QWidget* now) {
  if (old == nullptr || now == nullptr) return;
  if (old->window() != this || now->window() != this) return;
  if (old == EditDT) EditDTExit();
  if ((old == Comment || Comment->isAncestorOf(old)) && now != Comment && !Comment->isAncestorOf(now))
    CommentExit();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (Running()) {
    // Exit during a run ends the run after the current step, then closes.
    event->ignore();
    closeRequested_ = true;
    guard_.Run([this] { GoClick(); });
    return;
  }
  event->accept();
  help_->close();
  if (onClosed_) onClosed_();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && Go->isEnabled()) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((enter && !Running()) || (key == Qt::Key_Escape && Running())) {
      event->accept();
      Go->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
      if (watched == windowHandle() && windowHandle()->isExposed()) {
        guard_.Run([this] { FormPaint(); });
      }
      break;
    case QEvent::ShortcutOverride:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
          IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        // Leave the key to the shortcut, not to the focused control.
        event->ignore();
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == LTime) {
        guard_.Run([this] { LTimeDblClick(); });
        return true;
      }
      if (watched == DaonsTable->viewport() || watched == DaonsTable ||
          (watched->parent() == DaonsTable && watched->inherits("QAbstractButton")) ||
          watched == DaonsTable->horizontalHeader()->viewport() ||
          watched == DaonsTable->verticalHeader()->viewport()) {
        guard_.Run([this] { DaonsTableDblClick(); });
        return true;
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::PrepareImage() {
  const int w = std::max(OuterWidth(), 1);
  const int h = std::max(PanelTop(), 1);
  if (sceneImage_.width() != w || sceneImage_.height() != h) {
    sceneImage_ = QImage(w, h, QImage::Format_RGB32);
    sceneImage_.fill(Qt::black);
  }
}

void TMainForm::DrawSceneNow() {
  PrepareImage();
  try {
    QImageSurface surface(sceneImage_);
    if (LayersOn(layers_))
      DrawLayeredScene(surface, state_.taons, state_.view, Area(), state_.ShowNumbers, Taoscope->isChecked(), *layers_);
    else
      DrawScene(surface, state_.taons, state_.view, Area(), state_.ShowNumbers, Taoscope->isChecked());
  } catch (const FloatingPointFault& fault) {
    SceneFaulted(fault);
  }
  drawingFault_.Forget();
  scene_->ImageChanged();
}

void TMainForm::DrawPictureNow() {
  PrepareImage();
  try {
    QImageSurface surface(sceneImage_);
    DrawPicture(surface, state_.taons, state_.view, Area(), state_.ShowNumbers, state_.FigureKind);
  } catch (const FloatingPointFault&) {
    // Reported by the error box of the command (or paint) that drew.
    drawingFault_.Remember(DrawingInputs(state_, Area()));
    throw;
  }
  drawingFault_.Forget();
  scene_->ImageChanged();
}

void TMainForm::SceneFaulted(const FloatingPointFault& fault) {
  // The inputs as the fault left them: the paints that follow see the same
  // and leave the scene alone, the box of this drawing standing for them.
  drawingFault_.Remember(DrawingInputs(state_, Area()));
  const std::string message = SceneFaultMessage(fault.what(), state_);
  x87::ClearFlags();
  throw FloatingPointFault(message);
}

void TMainForm::Redraw() {
  if (state_.PictureMode)
    DrawPictureNow();
  else
    DrawSceneNow();
}

bool TMainForm::RedrawUnlessFaulted() {
  if (drawingFault_.Holds(DrawingInputs(state_, Area()))) {
    ShowBlackScene();
    return false;
  }
  // A scene that keeps faulting through paints, resizes and timer ticks is
  // reported once, until a drawing succeeds again.
  const bool reported = drawingFault_.Faulted();
  try {
    Redraw();
    return true;
  } catch (const std::exception& error) {
    // The drawing has remembered its inputs as the fault left them.
    x87::ClearFlags();
    ShowBlackScene();
    // The box is shown once the paint is over: showing it from inside the
    // expose would uncover the scene again while it is being painted. A
    // paint inside another error box's own event loop raises none: that box
    // tells of the same action.
    if (!reported && !ErrorGuard::BoxShowing()) {
      const QString message = QString::fromUtf8(error.what());
      QTimer::singleShot(0, this, [this, message] { guard_.Report(message); });
    }
    return false;
  }
}

void TMainForm::ShowBlackScene() {
  PrepareImage();
  sceneImage_.fill(Qt::black);
  scene_->ImageChanged();
}

void TMainForm::FillListing() {
  listing_->FillListing(state_.taons, state_.ListVelocities, state_.decimalSeparator);
}

}  // namespace velmora
