/*
 * Draws dots on the corners of a triangle with two red sides and a white base, all scaled from the
 * requested size; the icon holds four separately drawn sizes.
 */
#include "app/gui/ProgramIcon.h"

#include <QPainter>

#include "appkit/WindowLook.h"

namespace velmora {

QPixmap ProgramPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::black);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  painter.setPen(QPen(QColor(255, 0, 0), s / 24));
  const QPointF a(s * 0.2, s * 0.8), b(s * 0.8, s * 0.8), c(s * 0.5, s * 0.22);
  painter.drawLine(b, c);
  painter.drawLine(c, a);
  painter.setPen(QPen(Qt::white, s / 24));
  painter.drawLine(a, b);
  const QColor dots[] = {GroupColour(1), GroupColour(2), GroupColour(3)};
  const QPointF where[] = {a, b, c};
  // The dots come last and without outline, covering the line ends; at size 48 their radius is 4.8
  // pixels.
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    painter.setBrush(dots[i]);
    painter.drawEllipse(where[i], s / 10, s / 10);
  }
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

}  // namespace velmora
