#pragma once
// A drawing surface that records what is drawn, for tests: every drawing
// call in order, each with the colours in force when it was made.

#include <string>
#include <vector>

#include "DrawingSurface.h"

namespace velmora {

struct RecordedRectangle {
  int Left, Top, Right, Bottom;
  Colour Pen, Brush;
};
struct RecordedPixel {
  int X, Y;
  Colour Paint;
};
struct RecordedLine {
  int FromX, FromY, ToX, ToY;
  Colour Pen;
};
struct RecordedText {
  int X, Y;
  std::string Text;
  Colour Font, Background;
};

enum class DrawCall { Rectangle, Pixel, Line, Text };

class RecordingSurface : public DrawingSurface {
 public:
  void SetPenColour(Colour colour) override { pen_ = colour; }
  void SetBrushColour(Colour colour) override { brush_ = colour; }
  void SetFontColour(Colour colour) override { font_ = colour; }
  void Rectangle(int left, int top, int right, int bottom) override;
  void SetPixel(int x, int y, Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;

  // The drawing calls in the order they were made (colour changes and moves
  // are not drawing calls).
  std::vector<DrawCall> Calls;
  std::vector<RecordedRectangle> Rectangles;
  std::vector<RecordedPixel> Pixels;
  std::vector<RecordedLine> Lines;
  std::vector<RecordedText> Texts;

  Colour Pen() const { return pen_; }
  Colour Brush() const { return brush_; }
  Colour Font() const { return font_; }

 private:
  Colour pen_, brush_, font_;
  int x_ = 0, y_ = 0;
};

}  // namespace velmora
