#include "QImageSurface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

#include "view/LinePixels.h"

namespace velmora {

namespace {

// No image comes near this size; coordinates beyond it are clamped (areas)
// or dropped (text), so Qt's int rectangles never overflow.
constexpr int kFar = 1 << 28;

int Clamp(int v) { return std::clamp(v, -kFar, kFar); }

}  // namespace

QColor ToQColor(Colour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

QFont QImageSurface::LabelFont() {
  QFont font = QGuiApplication::font();
  font.setPointSize(8);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QImageSurface::QImageSurface(QImage& image)
    : painter_(&image),
      width_(image.width()),
      height_(image.height()),
      pen_(Qt::black),
      brush_(Qt::white),
      font_(Qt::black) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(LabelFont());
}

QImageSurface::~QImageSurface() = default;

void QImageSurface::SetPenColour(Colour colour) { pen_ = ToQColor(colour); }
void QImageSurface::SetBrushColour(Colour colour) { brush_ = ToQColor(colour); }
void QImageSurface::SetFontColour(Colour colour) { font_ = ToQColor(colour); }

// Filled as two solid areas, so no rasteriser rule enters: the outline
// ring in the pen colour, the inside in the brush colour.
void QImageSurface::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRect outer(QPoint(Clamp(left), Clamp(top)), QPoint(Clamp(right) - 1, Clamp(bottom) - 1));
  painter_.fillRect(outer, pen_);
  if (outer.width() > 2 && outer.height() > 2) painter_.fillRect(outer.adjusted(1, 1, -1, -1), brush_);
}

void QImageSurface::SetPixel(int x, int y, Colour colour) {
  painter_.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
}

void QImageSurface::MoveTo(int x, int y) { position_ = QPoint(x, y); }

// The canvas's own line rule (see LinePixels), pixel by pixel, rather than
// Qt's rasteriser: Qt's flat cap drops the pixel at whichever end it draws
// towards, not always the end point.
void QImageSurface::LineTo(int x, int y) {
  const std::vector<PixelPoint> pixels =
      LinePixels(position_.x(), position_.y(), x, y, width_, height_);
  for (const PixelPoint& p : pixels) painter_.fillRect(QRect(p.X, p.Y, 1, 1), pen_);
  position_ = QPoint(x, y);
}

// The text's cell (advance by line height) is filled with the brush colour
// first, then the glyphs are written on it in the font colour.
void QImageSurface::TextOut(int x, int y, const std::string& text) {
  if (x != Clamp(x) || y != Clamp(y)) return;  // far outside: nothing would show
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(painter_.font(), painter_.device());
  painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), brush_);
  painter_.setPen(font_);
  painter_.drawText(QPoint(x, y + metrics.ascent()), s);
}

}  // namespace velmora
