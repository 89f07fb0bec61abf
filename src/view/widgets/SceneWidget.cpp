#include "view/widgets/SceneWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

SceneWidget::SceneWidget(QWidget* parent)
    : QWidget(parent), throttle_(
          [this] {
            CatchUp();
            update();
          },
          RepaintThrottle::kFrameMilliseconds, this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneWidget::SetImage(const QImage* image) {
  image_ = image;
  update();
}

void SceneWidget::CatchUp() {
  if (!catchUp_) return;
  const std::function<void()> draw = std::move(catchUp_);
  catchUp_ = nullptr;
  draw();
}

void SceneWidget::paintEvent(QPaintEvent* event) {
  ++paints_;
  // An expose between two frames shows the latest state too.
  CatchUp();
  QPainter painter(this);
  QRegion rest(event->rect());
  if (image_ != nullptr) {
    painter.drawImage(event->rect().topLeft(), *image_, event->rect());
    rest -= QRegion(image_->rect());
  }
  // Outside the image (a window grown before its next redraw) is black.
  for (const QRect& r : rest) painter.fillRect(r, Qt::black);
}

void SceneWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (mouseDown_) mouseDown_(event->button(), p.x(), p.y());
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (mouseUp_) mouseUp_(event->button(), p.x(), p.y());
}

}  // namespace velmora
