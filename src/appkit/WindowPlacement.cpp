#include "appkit/WindowPlacement.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// The start of a span of `length` centred in [start, start + room); where it
// is longer than the room, it starts at the room's start.
int CentredStart(int start, int room, int length) { return start + std::max((room - length) / 2, 0); }

}  // namespace

QRect PlaceInside(const QRect& available, const QMargins& frame, const QSize& wantedClient,
                  const QSize& minimumClient) {
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  const QSize client = wantedClient.boundedTo(room).expandedTo(minimumClient);
  const int outerWidth = client.width() + frame.left() + frame.right();
  const int outerHeight = client.height() + frame.top() + frame.bottom();
  const int left = CentredStart(available.left(), available.width(), outerWidth);
  const int top = CentredStart(available.top(), available.height(), outerHeight);
  return QRect(QPoint(left + frame.left(), top + frame.top()), client);
}

WindowPlacer::WindowPlacer(QWidget* window, QSize wanted, Measure measure, When when)
    : QObject(window),
      window_(window),
      wanted_(wanted),
      measure_(measure),
      when_(when),
      fixed_(window->minimumSize() == window->maximumSize()) {
  window_->installEventFilter(this);
  Place();
}

QMargins WindowPlacer::FrameMargins() const {
  const QWindow* handle = window_->windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

void WindowPlacer::Place() {
  const QScreen* screen = window_->screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameMargins();
  QSize client = wanted_;
  if (measure_ == Measure::Outer && !frame.isNull())
    client = wanted_.shrunkBy(frame);
  // A fixed-size window has its placed size for its minimum; the minimum
  // that counts is the one before it was fixed: none.
  const QSize minimum = fixed_ ? QSize(0, 0) : window_->minimumSize();
  const QRect geometry = PlaceInside(screen->availableGeometry(), frame, client, minimum);
  if (fixed_) window_->setFixedSize(geometry.size());
  window_->resize(geometry.size());
  // The frame's corner: window managers place a window by its frame.
  window_->move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
  placedWith_ = frame;
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_ || when_ == When::EveryShow) Place();
      shown_ = true;
      break;
    case QEvent::Move:
    case QEvent::Resize:
      // A window manager's frame shows some time after the window: the
      // window then moves into it. Placed without it, it is placed again;
      // later changes of the frame (a maximised window that loses it) are
      // the window manager's and the user's.
      if (shown_ && placedWith_.isNull() && !FrameMargins().isNull() &&
          !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        Place();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
