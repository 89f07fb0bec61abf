/*
 * A changed colour is stored and painted at the next paint event.
 */
#include "app/gui/Lamp.h"

#include <QPainter>

namespace velmora {

Lamp::Lamp(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void Lamp::SetFill(QColor fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void Lamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(fill_);
  // At 14 by 14, d is 13, so the outline spans 0 to 14, uncut.
  const int d = qMin(width(), height()) - 1;
  painter.drawEllipse(QRectF(0.5, 0.5, d, d));
}

}  // namespace velmora
