#include "view/widgets/FittingCellDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include "view/CellText.h"

namespace velmora {

namespace {

QString FitToCell(const QStyleOptionViewItem& option, const QString& text, char separator) {
  const QWidget* widget = option.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // The style draws the text inside its text rectangle less a margin on
  // each side.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width() - 2 * margin;
  const QFontMetrics metrics(option.font);
  const TextWidth width = [&metrics](const std::string& s) {
    return metrics.horizontalAdvance(QString::fromStdString(s));
  };
  return QString::fromStdString(FitCellText(text.toStdString(), room, width, separator));
}

}  // namespace

QString FittingCellDelegate::FittedText(const QStyleOptionViewItem& option, const QString& text) const {
  return FitToCell(option, text, separator_);
}

void FittingCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->features &= ~QStyleOptionViewItem::WrapText;
  option->textElideMode = Qt::ElideNone;
  if ((option->features & QStyleOptionViewItem::HasDisplay) && option->rect.width() > 0 && !option->text.isEmpty())
    option->text = FittedText(*option, option->text);
}

}  // namespace velmora
