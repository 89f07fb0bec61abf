#pragma once
// A drawing surface that paints into a QImage with a QPainter, without
// antialiasing: every pixel lands exactly where the renderer puts it, and
// anything outside the image is clipped away. The painter is active for the
// surface's lifetime, so make one per frame:
//
//   { QImageSurface surface(image); DrawScene(surface, ...); }
//
// Text is the default UI font at 8 points; a QGuiApplication must exist.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>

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
  QPainter painter_;
  int width_, height_;
  QColor pen_, brush_, font_;
  QPoint position_;
};

QColor ToQColor(Colour colour);

}  // namespace velmora
