/*
 * Measures how far captions outgrow their places and stretches the page to suit. NeededGrowth
 * takes the largest ratio of needed to present size in each direction, and GrowForFont applies
 * that pair to the direct children, then to the page. The ratios come from current geometry, so
 * the layout must be in place before the call.
 */
#include "appkit/FontFit.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace velmora {

namespace {

bool IsCaption(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QCheckBox*>(w) != nullptr ||
         qobject_cast<const QRadioButton*>(w) != nullptr;
}

int Scaled(int value, double factor) { return static_cast<int>(std::ceil(value * factor)); }

// Edges scale, so controls that touched still touch and none overlap.
QRect Scaled(const QRect& r, const Growth& g) {
  // Width is the difference of two scaled edges. At factor 1.25, left 10 and width 30 give edges
  // 13 and 50, so width 37, and a neighbour starting at 40 also lands on 50.
  const int left = Scaled(r.left(), g.x), top = Scaled(r.top(), g.y);
  return QRect(left, top, Scaled(r.left() + r.width(), g.x) - left, Scaled(r.top() + r.height(), g.y) - top);
}

// The room a caption needs: a label's text needs its advance, a button its
// indicator and text, each with its height.
QSize Needed(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    const QMargins m = label->contentsMargins();
    return QSize(label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right(),
                 label->sizeHint().height());
  }
  return w->sizeHint();
}

}  // namespace

Growth NeededGrowth(const QWidget* page) {
  Growth g;
  for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!IsCaption(w) || w->width() <= 0 || w->height() <= 0) continue;
    const QSize needed = Needed(w);
    // Growth starts at 1, so roomy captions never shrink the page; 90 pixels needed in 72 give
    // 1.25.
    g.x = std::max(g.x, double(needed.width()) / w->width());
    g.y = std::max(g.y, double(needed.height()) / w->height());
  }
  return g;
}

QSize GrowForFont(QWidget* page) {
  const Growth g = NeededGrowth(page);
  if (g.x == 1 && g.y == 1) return page->size();
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect place = Scaled(w->geometry(), g);
    // Equal minimum and maximum sizes mark a fixed-size control.
    if (w->minimumSize() == w->maximumSize())
      w->move(place.topLeft());
    else
      w->setGeometry(place);
  }
  const QSize grown(Scaled(page->width(), g.x), Scaled(page->height(), g.y));
  page->setFixedSize(grown);
  return grown;
}

}  // namespace velmora
