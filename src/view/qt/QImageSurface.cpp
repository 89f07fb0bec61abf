#include "QImageSurface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QString>

#include <algorithm>

#include "view/LinePixels.h"

namespace velmora {

namespace {

// No image comes near this size; text beyond it is dropped, so Qt's int
// rectangles never overflow.
constexpr int kFar = 1 << 28;

QRgb ToRgb(Colour c) { return qRgb(c.Red, c.Green, c.Blue); }

}  // namespace

QColor ToQColor(Colour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

QFont QImageSurface::LabelFont() {
  QFont font = QGuiApplication::font();
  font.setPointSize(8);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QImageSurface::QImageSurface(QImage& image)
    : image_(image),
      width_(image.width()),
      height_(image.height()),
      bits_(image.bits()),
      stride_(image.bytesPerLine()) {
  Q_ASSERT(image.depth() == 32);
}

QImageSurface::~QImageSurface() = default;

void QImageSurface::SetPenColour(Colour colour) { pen_ = colour; }
void QImageSurface::SetBrushColour(Colour colour) { brush_ = colour; }
void QImageSurface::SetFontColour(Colour colour) { font_ = colour; }

void QImageSurface::FillSpan(int y, int left, int right, QRgb value) {
  if (y < 0 || y >= height_) return;
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (left >= right) return;
  QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
  std::fill(row + left, row + right, value);
}

// The outline ring in the pen colour, the inside in the brush colour; the
// right and bottom edges excluded.
void QImageSurface::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRgb pen = ToRgb(pen_), brush = ToRgb(brush_);
  const bool hollow = right - left > 2 && bottom - top > 2;
  const int firstRow = std::max(top, 0), endRow = std::min(bottom, height_);
  for (int y = firstRow; y < endRow; ++y) {
    if (!hollow || y == top || y == bottom - 1) {
      FillSpan(y, left, right, pen);
    } else {
      Put(left, y, pen);
      FillSpan(y, left + 1, right - 1, brush);
      Put(right - 1, y, pen);
    }
  }
}

void QImageSurface::SetPixel(int x, int y, Colour colour) { Put(x, y, ToRgb(colour)); }

void QImageSurface::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

// The canvas's own line rule (see LinePixels) rather than Qt's rasteriser:
// Qt's flat cap drops the pixel at whichever end it draws towards, not
// always the end point.
void QImageSurface::LineTo(int x, int y) {
  const QRgb pen = ToRgb(pen_);
  for (const PixelPoint& p : LinePixels(x_, y_, x, y, width_, height_)) Put(p.X, p.Y, pen);
  x_ = x;
  y_ = y;
}

QPainter& QImageSurface::TextPainter() {
  if (!painter_) {
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setFont(LabelFont());
  }
  return *painter_;
}

// The text's cell (advance by line height) is filled with the brush colour
// first, then the glyphs are written on it in the font colour.
void QImageSurface::TextOut(int x, int y, const std::string& text) {
  if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;  // far outside: nothing would show
  QPainter& painter = TextPainter();
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(painter.font(), painter.device());
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(brush_));
  painter.setPen(ToQColor(font_));
  painter.drawText(QPoint(x, y + metrics.ascent()), s);
}

}  // namespace velmora
