#pragma once
// Where a window opens. At its wanted size, centred in the screen's
// available area (the screen less panels and docks), wherever that fits;
// where it does not, at the largest size that fits, inside that area. A
// window never opens smaller than its minimum size: then its top-left corner
// stays inside the area, so its menu and title show.

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {

// The client geometry (what QWidget::setGeometry takes) of a window with the
// given frame margins (zero where no window manager draws a frame).
QRect PlaceInside(const QRect& available, const QMargins& frame, const QSize& wantedClient,
                  const QSize& minimumClient = QSize(0, 0));

// Places a top-level window by PlaceInside on its screen: at once, on each
// show (or the first only), and again when a window manager's frame first
// shows around a window placed without one, as the frame takes room of its
// own. A window whose minimum and
// maximum sizes are equal keeps a fixed size: the placed one.
class WindowPlacer : public QObject {
 public:
  // Which size the wanted size is: the client area's, or the outer size
  // with the frame (the client size where no frame is drawn).
  enum class Measure { Client, Outer };
  enum class When { FirstShow, EveryShow };

  WindowPlacer(QWidget* window, QSize wanted, Measure measure, When when);

  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins FrameMargins() const;

  QWidget* window_;
  QSize wanted_;
  Measure measure_;
  When when_;
  bool fixed_;
  bool shown_ = false;
  QMargins placedWith_;
};

}  // namespace velmora
