#pragma once
// What the renderers draw on: the few canvas operations of the main window,
// with the canvas's rules for rectangles, lines and text. One implementation
// paints into an image (view/qt), another records the calls for tests.

#include <string>

#include "Colour.h"

namespace velmora {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void SetPenColour(Colour colour) = 0;
  virtual void SetBrushColour(Colour colour) = 0;
  virtual void SetFontColour(Colour colour) = 0;

  // Covers columns left .. right - 1 and rows top .. bottom - 1 (the right
  // and bottom edges are excluded): the one-pixel outline in the pen colour,
  // the inside in the brush colour. Nothing when right <= left or
  // bottom <= top.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;

  virtual void SetPixel(int x, int y, Colour colour) = 0;

  // Sets the current pen position.
  virtual void MoveTo(int x, int y) = 0;
  // A one-pixel line in the pen colour from the current position up to, but
  // not including, (x, y), which becomes the current position. A line of
  // zero length sets no pixel.
  virtual void LineTo(int x, int y) = 0;

  // Text with its top-left corner at (x, y), in the font colour on an
  // opaque background of the brush colour.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace velmora
