#pragma once
// Draws a grid cell on one line, with a text that does not fit shortened by
// the cell rule (view/CellText.h) instead of being wrapped or clipped. The
// model's tooltip keeps the whole text.

#include <string>

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace velmora {

class FittingCellDelegate : public QStyledItemDelegate {
 public:
  FittingCellDelegate(char decimalSeparator, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), separator_(decimalSeparator) {}

  // The text a cell with this option shows for `text`.
  QString FittedText(const QStyleOptionViewItem& option, const QString& text) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  // What the room for a cell's text depends on.
  struct RoomKey {
    QSize size;
    QFont font;
    const QStyle* style = nullptr;
    QStyleOptionViewItem::ViewItemFeatures features;
    Qt::Alignment alignment;
    QSize decorationSize;
    QStyleOptionViewItem::Position decorationPosition = QStyleOptionViewItem::Left;
    bool operator==(const RoomKey&) const = default;
  };

  // The drawn width of a text in a font, remembered.
  int TextWidthOf(const QFont& font, const std::string& text) const;
  // The width a cell's text may take.
  int RoomOf(const QStyleOptionViewItem& option) const;

  char separator_;
  mutable QFont widthFont_;
  mutable QHash<QString, int> widths_;
  mutable RoomKey roomKey_;
  mutable bool roomKnown_ = false;
  mutable int room_ = 0;
};

}  // namespace velmora
