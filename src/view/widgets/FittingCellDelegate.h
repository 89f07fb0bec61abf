#pragma once
// Draws a grid cell on one line, with a text that does not fit shortened by
// the cell rule (view/CellText.h) instead of being wrapped or clipped. The
// model's tooltip keeps the whole text.

#include <string>

#include <QFont>
#include <QHash>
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
  // The drawn width of a text in a font, remembered.
  int TextWidthOf(const QFont& font, const std::string& text) const;

  char separator_;
  mutable QFont widthFont_;
  mutable QHash<QString, int> widths_;
};

}  // namespace velmora
