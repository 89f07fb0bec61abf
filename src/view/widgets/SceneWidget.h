#pragma once
// The black scene area of the main window. The renderers draw into an image
// that this widget only copies to the screen: painting never draws the
// scene itself, so a repaint neither turns the spinning picture nor waits
// for the renderers. Mouse presses and releases are passed on with the
// button and the position in scene pixels.

#include <functional>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "view/widgets/RepaintThrottle.h"

namespace velmora {

class SceneWidget : public QWidget {
 public:
  using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

  explicit SceneWidget(QWidget* parent = nullptr);

  // The image to show; owned by the caller, which keeps it alive.
  void SetImage(const QImage* image);
  // The image has changed: repaint, at most once per screen frame.
  void ImageChanged() {
    ++generation_;
    catchUp_ = nullptr;
    throttle_.Request();
  }
  // The state has moved on but the image not yet: `catchUp` draws the image
  // just before it is next shown (at most once per screen frame), unless an
  // ImageChanged comes first, and gives the part of the image it changed. A
  // run steps far faster than a screen shows.
  using CatchUpDrawing = std::function<QRegion()>;
  void ImageBehind(CatchUpDrawing catchUp) {
    catchUp_ = std::move(catchUp);
    throttle_.Request();
  }
  // Counts the images set and the changes announced by ImageChanged: while
  // it stays the same, only the catch-up drawings have drawn on the image.
  long ImageGeneration() const { return generation_; }
  // Repaints a held change now.
  void FlushRepaint() { throttle_.Flush(); }
  // The shortest time between two repaints: one frame of the screen.
  void SetFrameInterval(int milliseconds) { throttle_.SetInterval(milliseconds); }

  void OnMouseDown(MouseHandler handler) { mouseDown_ = std::move(handler); }
  void OnMouseUp(MouseHandler handler) { mouseUp_ = std::move(handler); }

  // Times the widget has painted itself (for measurements).
  long PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRegion CatchUp();

  const QImage* image_ = nullptr;
  CatchUpDrawing catchUp_;
  long generation_ = 0;
  RepaintThrottle throttle_;
  MouseHandler mouseDown_, mouseUp_;
  long paints_ = 0;
};

}  // namespace velmora
