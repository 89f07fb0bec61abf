#pragma once
// A drawing surface that paints into a 32-bit QImage (Format_RGB32 or
// ARGB32): every pixel lands exactly where the renderer puts it, and
// anything outside the image is clipped away. Rectangles, pixels and lines
// are written straight into the image's memory, since the run loop draws the
// scene after every step; text goes through a QPainter, opened at the first
// text. Make one per frame:
//
//   { QImageSurface surface(image); DrawScene(surface, ...); }
//
// Text is the default UI font at 8 points, without antialiasing; a
// QGuiApplication must exist.

#include <optional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "view/DrawingSurface.h"

namespace velmora {

class QImageSurface : public DrawingSurface {
 public:
  explicit QImageSurface(QImage& image);
  ~QImageSurface() override;
  QImageSurface(const QImageSurface&) = delete;
  QImageSurface& operator=(const QImageSurface&) = delete;

  void SetPenColour(Colour colour) override;
  void SetBrushColour(Colour colour) override;
  void SetFontColour(Colour colour) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void SetPixel(int x, int y, Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;

  // The font the labels are written in.
  static QFont LabelFont();

 private:
  void Put(int x, int y, QRgb value) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(height_))
      reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = value;
  }
  void FillSpan(int y, int left, int right, QRgb value);
  QPainter& TextPainter();

  QImage& image_;
  int width_, height_;
  uchar* bits_;
  qsizetype stride_;
  Colour pen_{0, 0, 0}, brush_{255, 255, 255}, font_{0, 0, 0};
  int x_ = 0, y_ = 0;
  std::optional<QPainter> painter_;
};

QColor ToQColor(Colour colour);

}  // namespace velmora
