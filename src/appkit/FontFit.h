#pragma once
// A window laid out by hand, control by control, for one font keeps that
// layout with a larger font: where a caption (label, check box, radio
// button) no longer fits its place, every place on the page and the page
// itself grow by one factor in that direction, so no caption clips and no
// two controls come to overlap. With the font the layout was made for,
// nothing moves.

#include <QSize>

class QWidget;

namespace velmora {

// How much wider and taller the page's captions need their places to be:
// 1 where every one fits.
struct Growth {
  double x = 1;
  double y = 1;
};
Growth NeededGrowth(const QWidget* page);

// Grows the places of the page's direct children and the page's fixed size
// by NeededGrowth; a control of fixed size keeps its size and moves. Gives
// the page's new size.
QSize GrowForFont(QWidget* page);

}  // namespace velmora
