#pragma once
// The drawing surface of the scene image. Rectangles, pixels and lines are
// written straight into the image's memory; text goes through the Qt image
// surface, opened at the first text. The pixels are those QImageSurface
// draws, at a fraction of the cost: the run loop draws the scene after
// every step, and a painter call per pixel would slow the run down.
//
// Make one per frame, like QImageSurface. The image must be of format RGB32.

#include <memory>

#include <QImage>

#include "view/DrawingSurface.h"

namespace velmora {

class QImageSurface;

class SceneImageSurface : public DrawingSurface {
 public:
  explicit SceneImageSurface(QImage& image);
  ~SceneImageSurface() override;
  SceneImageSurface(const SceneImageSurface&) = delete;
  SceneImageSurface& operator=(const SceneImageSurface&) = delete;

  void SetPenColour(Colour colour) override;
  void SetBrushColour(Colour colour) override;
  void SetFontColour(Colour colour) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void SetPixel(int x, int y, Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;

 private:
  void Put(int x, int y, QRgb value) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(height_))
      reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = value;
  }
  void FillSpan(int y, int left, int right, QRgb value);
  QImageSurface& Text();

  QImage& image_;
  int width_, height_;
  uchar* bits_;
  qsizetype stride_;
  Colour pen_, brush_{255, 255, 255}, font_;
  int x_ = 0, y_ = 0;
  std::unique_ptr<QImageSurface> text_;
};

}  // namespace velmora
