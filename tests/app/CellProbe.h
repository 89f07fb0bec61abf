#pragma once
// What a grid actually draws: the text the style is asked to draw in each
// cell (recorded by a proxy style on the view), and where its ink lands in a
// rendered image of the view.

#include <map>
#include <utility>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

namespace velmora::test {

class CellProbe : public QProxyStyle {
 public:
  explicit CellProbe(QAbstractItemView* view) : view_(view) {
    view_->setStyle(this);
    view_->clearSelection();
    view_->setCurrentIndex(QModelIndex());
  }
  ~CellProbe() override { view_->setStyle(nullptr); }

  // Renders the view; afterwards Text() and Ink() answer for this rendering.
  void Render() {
    drawn_.clear();
    image_ = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The text drawn in a cell, or a null string when it was not drawn.
  QString Text(const QModelIndex& index) const {
    const auto found = drawn_.find({index.row(), index.column()});
    return found == drawn_.end() ? QString() : found->second;
  }

  // The bounding box of the dark pixels inside a cell (grid lines excluded).
  QRect Ink(const QModelIndex& index) const {
    const QRect cell = view_->visualRect(index).translated(view_->viewport()->pos()).adjusted(0, 0, -1, -1);
    QRect box;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (image_.valid(x, y) && qGray(image_.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ItemViewItem)
      if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        drawn_[{item->index.row(), item->index.column()}] = item->text;
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  QAbstractItemView* view_;
  QImage image_;
  mutable std::map<std::pair<int, int>, QString> drawn_;
};

// The room the style leaves for a cell's text.
inline int TextRoom(const QAbstractItemView* view, const QModelIndex& index) {
  const QStyle* style = view->style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  return view->visualRect(index).width() - 2 * margin;
}

}  // namespace velmora::test
