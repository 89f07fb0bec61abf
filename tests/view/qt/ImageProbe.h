#pragma once
// Reading pixels back from a drawn image.

#include <QColor>
#include <QImage>

#include "view/Colour.h"
#include "view/qt/QImageSurface.h"

namespace velmora::fixtures {

// An image of the given size filled with grey, a colour no renderer uses,
// so untouched pixels show.
inline QImage GreyImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  return image;
}

inline const Colour kGrey{128, 128, 128};

inline Colour At(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

// Number of pixels of one colour inside the rectangle [x0, x1) x [y0, y1).
inline int CountIn(const QImage& image, Colour colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (At(image, x, y) == colour) ++n;
  return n;
}

inline int Count(const QImage& image, Colour colour) {
  return CountIn(image, colour, 0, 0, image.width(), image.height());
}

}  // namespace velmora::fixtures
