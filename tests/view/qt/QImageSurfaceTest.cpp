/*
 * Draws on a small grey image through QImageSurface and reads the pixels back, so both what was
 * painted and what was left alone can be counted. In each test the surface lives in an inner block
 * and is gone before the image is read. Colours and the current position are state of the surface,
 * so calls inside a block build on the ones before them.
 */
#include <gtest/gtest.h>

#include "ImageProbe.h"
#include "view/qt/QImageSurface.h"

namespace velmora {
namespace {

using fixtures::At;
using fixtures::Count;
using fixtures::CountIn;
using fixtures::kGrey;

TEST(QImageSurface, RectangleExcludesRightAndBottomAndOutlinesWithThePen) {
  QImage image = fixtures::GreyImage(20, 12);
  {
    QImageSurface s(image);
    s.SetPenColour(kWhite);
    s.SetBrushColour(kRed);
    // Covers x 2 to 9 and y 3 to 7: the right and bottom edges are left out, and the outline takes
    // the outermost pixels that remain.
    s.Rectangle(2, 3, 10, 8);
  }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 2 && x < 10 && y >= 3 && y < 8;
      const bool border = inside && (x == 2 || x == 9 || y == 3 || y == 7);
      const Colour expected = !inside ? kGrey : (border ? kWhite : kRed);
      ASSERT_EQ(At(image, x, y), expected) << x << "," << y;
    }
}

TEST(QImageSurface, RectangleBeyondTheImageIsClipped) {
  QImage image = fixtures::GreyImage(10, 6);
  {
    QImageSurface s(image);
    s.SetPenColour(kBlack);
    s.SetBrushColour(kBlack);
    s.Rectangle(0, 0, 2000000000, 4);
    s.Rectangle(5, 5, 5, 9);  // empty: right == left
  }
  // The far right edge is cut at the image width, giving 10 * 4 black pixels. The empty rectangle
  // draws not even an outline, so both rows below stay grey.
  EXPECT_EQ(CountIn(image, kBlack, 0, 0, 10, 4), 40);
  EXPECT_EQ(CountIn(image, kGrey, 0, 4, 10, 6), 20);
}

TEST(QImageSurface, LinesLeaveOutTheirLastPixel) {
  QImage image = fixtures::GreyImage(16, 10);
  {
    QImageSurface s(image);
    s.SetPenColour(kRed);
    s.MoveTo(0, 0);
    s.LineTo(5, 0);
    s.SetPenColour(kLime);
    s.LineTo(5, 4);  // continues from where the last line stopped
    // Seven columns across and two rows up: x runs from 10 down to 4, and the end at x = 3 is not
    // painted.
    s.MoveTo(10, 8);
    s.LineTo(3, 6);
    s.MoveTo(12, 2);
    s.LineTo(12, 2);  // zero length: no pixel
  }
  EXPECT_EQ(CountIn(image, kRed, 0, 0, 5, 1), 5);
  EXPECT_EQ(At(image, 5, 0), kLime);
  EXPECT_EQ(CountIn(image, kLime, 5, 0, 6, 4), 4);
  EXPECT_EQ(At(image, 5, 4), kGrey);
  EXPECT_EQ(At(image, 10, 8), kLime);
  EXPECT_EQ(At(image, 3, 6), kGrey);
  EXPECT_EQ(CountIn(image, kLime, 3, 6, 11, 9), 7);  // one pixel per column, end left out
  EXPECT_EQ(At(image, 12, 2), kGrey);
  // Five red, four lime and seven lime pixels are all that was drawn, so there are no strays.
  EXPECT_EQ(Count(image, kGrey), 16 * 10 - 5 - 4 - 7);
}

TEST(QImageSurface, SinglePixelsInTheirOwnColour) {
  QImage image = fixtures::GreyImage(4, 4);
  {
    QImageSurface s(image);
    s.SetPenColour(kRed);
    s.SetPixel(1, 2, kAqua);
    s.SetPixel(-1, 2, kAqua);  // outside: nothing
    s.SetPixel(4, 0, kAqua);
  }
  EXPECT_EQ(At(image, 1, 2), kAqua);
  EXPECT_EQ(Count(image, kAqua), 1);
}

TEST(QImageSurface, TextInTheFontColourOnAnOpaqueBrushBackground) {
  QImage image = fixtures::GreyImage(60, 40);
  const Colour blue{0, 0, 255};
  {
    QImageSurface s(image);
    s.SetBrushColour(blue);
    s.SetFontColour(kLime);
    s.SetPenColour(kRed);  // the pen plays no part in text
    s.TextOut(10, 5, "17");
  }
  // The cell is measured with the same font and image as the drawing, so the test does not depend
  // on which font is installed.
  const QFontMetrics metrics(QImageSurface::LabelFont(), &image);
  const int right = 10 + metrics.horizontalAdvance("17");
  const int bottom = 5 + metrics.height();
  const int cell = (right - 10) * (bottom - 5);
  const int lime = CountIn(image, kLime, 10, 5, right, bottom);
  EXPECT_GT(lime, 4);
  // Smoothed glyph edges would be neither lime nor blue, and the sum would fall short of the cell.
  EXPECT_EQ(lime + CountIn(image, blue, 10, 5, right, bottom), cell);  // no blended pixels
  EXPECT_EQ(Count(image, kGrey), 60 * 40 - cell);  // nothing outside the cell
  EXPECT_EQ(At(image, 10, 5), blue);
}

TEST(QImageSurface, FarAwayCoordinatesNeitherHangNorSpill) {
  QImage image = fixtures::GreyImage(20, 20);
  {
    QImageSurface s(image);
    s.SetPenColour(kWhite);
    s.MoveTo(-2000000000, -2000000000);
    // The ends lie 4000000000 apart on each axis, more than a 32-bit difference can hold. The
    // horizontal line below spans the whole int range and must still fill all 20 pixels of its
    // row.
    s.LineTo(2000000000, 2000000000);  // crosses the image on its diagonal
    s.MoveTo(2147483647, 5);
    s.LineTo(-2147483647 - 1, 5);
    s.SetBrushColour(kBlack);
    s.SetFontColour(kRed);
    s.TextOut(2147483647, 2147483647, "60");
    s.TextOut(-2147483647 - 1, 3, "60");
    s.SetPixel(2147483647, -2147483647 - 1, kRed);
  }
  EXPECT_EQ(At(image, 10, 10), kWhite);
  EXPECT_EQ(CountIn(image, kWhite, 0, 5, 20, 6), 20);
  EXPECT_EQ(Count(image, kRed), 0);
  // Black is the text background, so its absence shows that the label cells did not wrap round
  // into the image either.
  EXPECT_EQ(Count(image, kBlack), 0);
}

}  // namespace
}  // namespace velmora
