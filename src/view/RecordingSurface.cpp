/*
 * Each drawing call adds its kind to Calls and its details to that kind's list, so the n-th Line
 * in Calls is the n-th entry of Lines.
 */
#include "RecordingSurface.h"

namespace velmora {

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
  Calls.push_back(DrawCall::Rectangle);
  Rectangles.push_back({left, top, right, bottom, pen_, brush_});
}

void RecordingSurface::SetPixel(int x, int y, Colour colour) {
  Calls.push_back(DrawCall::Pixel);
  Pixels.push_back({x, y, colour});
}

void RecordingSurface::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

// Zero-length lines are recorded too, though they set no pixel.
void RecordingSurface::LineTo(int x, int y) {
  Calls.push_back(DrawCall::Line);
  Lines.push_back({x_, y_, x, y, pen_});
  x_ = x;
  y_ = y;
}

void RecordingSurface::TextOut(int x, int y, const std::string& text) {
  Calls.push_back(DrawCall::Text);
  Texts.push_back({x, y, text, font_, brush_});
}

}  // namespace velmora
