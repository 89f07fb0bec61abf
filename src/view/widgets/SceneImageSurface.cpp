/*
 * Draws by writing 32-bit pixels into a QImage's memory, with each direct write clipped to the
 * image. Rectangle uses FillSpan and Put, while pixels and lines use Put alone. The pen, brush and
 * font colours are kept here and handed to the text surface, which Text creates on first use and
 * the setters then keep in step.
 */
#include "view/widgets/SceneImageSurface.h"

#include <algorithm>

#include "view/LinePixels.h"
#include "view/qt/QImageSurface.h"

namespace velmora {

namespace {

QRgb ToRgb(Colour c) { return qRgb(c.Red, c.Green, c.Blue); }

}  // namespace

// Takes the pixel pointer once, so the image must outlive this object and keep its buffer: no
// reassigning or detaching meanwhile.
SceneImageSurface::SceneImageSurface(QImage& image)
    : image_(image),
      width_(image.width()),
      height_(image.height()),
      bits_(image.bits()),
      stride_(image.bytesPerLine()) {
  Q_ASSERT(image.format() == QImage::Format_RGB32);
}

// Defined here, where QImageSurface is complete, as unique_ptr needs to delete it.
SceneImageSurface::~SceneImageSurface() = default;

void SceneImageSurface::SetPenColour(Colour colour) {
  pen_ = colour;
  if (text_) text_->SetPenColour(colour);
}

void SceneImageSurface::SetBrushColour(Colour colour) {
  brush_ = colour;
  if (text_) text_->SetBrushColour(colour);
}

void SceneImageSurface::SetFontColour(Colour colour) {
  font_ = colour;
  if (text_) text_->SetFontColour(colour);
}

void SceneImageSurface::FillSpan(int y, int left, int right, QRgb value) {
  if (y < 0 || y >= height_) return;
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (left >= right) return;
  QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
  std::fill(row + left, row + right, value);
}

// The outline ring in the pen colour, the inside in the brush colour; the
// right and bottom edges excluded.
void SceneImageSurface::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRgb pen = ToRgb(pen_), brush = ToRgb(brush_);
  // An inside needs three pixels each way: 3 by 3 leaves one brush pixel, 2 by 5 is all pen.
  const bool hollow = right - left > 2 && bottom - top > 2;
  const int firstRow = std::max(top, 0), endRow = std::min(bottom, height_);
  for (int y = firstRow; y < endRow; ++y) {
    // Compares with the unclipped top and bottom, so a rectangle cut off by the image edge gets no
    // false outline there.
    if (!hollow || y == top || y == bottom - 1) {
      FillSpan(y, left, right, pen);
    } else {
      Put(left, y, pen);
      FillSpan(y, left + 1, right - 1, brush);
      Put(right - 1, y, pen);
    }
  }
}

void SceneImageSurface::SetPixel(int x, int y, Colour colour) { Put(x, y, ToRgb(colour)); }

void SceneImageSurface::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void SceneImageSurface::LineTo(int x, int y) {
  const QRgb pen = ToRgb(pen_);
  for (const PixelPoint& p : LinePixels(x_, y_, x, y, width_, height_)) Put(p.X, p.Y, pen);
  x_ = x;
  y_ = y;
}

void SceneImageSurface::TextOut(int x, int y, const std::string& text) { Text().TextOut(x, y, text); }

QImageSurface& SceneImageSurface::Text() {
  if (!text_) {
    text_ = std::make_unique<QImageSurface>(image_);
    text_->SetPenColour(pen_);
    text_->SetBrushColour(brush_);
    text_->SetFontColour(font_);
  }
  return *text_;
}

}  // namespace velmora
