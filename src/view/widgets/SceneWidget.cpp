#include "view/widgets/SceneWidget.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

// Fewer rows than Qt's painter shares out among threads (96).
constexpr int kBandRows = 64;

}  // namespace

SceneWidget::SceneWidget(QWidget* parent)
    : QWidget(parent), throttle_(
          [this] {
            if (catchUp_)
              update(CatchUp());
            else
              update();
          },
          RepaintThrottle::kFrameMilliseconds, this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneWidget::SetImage(const QImage* image) {
  ++generation_;
  image_ = image;
  update();
}

QRegion SceneWidget::CatchUp() {
  if (!catchUp_) return {};
  const CatchUpDrawing draw = std::move(catchUp_);
  catchUp_ = nullptr;
  return draw();
}

void SceneWidget::paintEvent(QPaintEvent* event) {
  ++paints_;
  // A held drawing is not made here: an expose between two frames shows the
  // last frame, and the held one follows at the frame's end.
  QPainter painter(this);
  QRegion rest(event->rect());
  if (image_ != nullptr) {
    // In bands: Qt hands a copy of many rows at once to its thread pool and
    // waits for it, and on a busy machine the waiting costs a run more than
    // the copy itself. A band of kBandRows rows is copied here at once.
    const QRect area = event->rect();
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
      const QRect band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top));
      painter.drawImage(band.topLeft(), *image_, band);
    }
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
