#include "view/widgets/FittingCellDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include "view/CellText.h"

namespace velmora {

namespace {

// Enough for the cells of a few frames; a run makes new texts all the time.
constexpr qsizetype kMaxRemembered = 4096;

}  // namespace

int FittingCellDelegate::TextWidthOf(const QFont& font, const std::string& text) const {
  if (font != widthFont_) {
    widths_.clear();
    widthFont_ = font;
  }
  const QString key = QString::fromStdString(text);
  if (const auto found = widths_.constFind(key); found != widths_.cend()) return *found;
  if (widths_.size() >= kMaxRemembered) widths_.clear();
  const int width = QFontMetrics(font).horizontalAdvance(key);
  widths_.insert(key, width);
  return width;
}

QString FittingCellDelegate::FittedText(const QStyleOptionViewItem& option, const QString& text) const {
  const QWidget* widget = option.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // The style draws the text inside its text rectangle less a margin on
  // each side.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width() - 2 * margin;
  // Measuring a text lays it out; a listing refreshed at every frame of a
  // run measures the same leading digits again and again.
  const TextWidth width = [this, &option](const std::string& s) { return TextWidthOf(option.font, s); };
  return QString::fromStdString(FitCellText(text.toStdString(), room, width, separator_));
}

void FittingCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->features &= ~QStyleOptionViewItem::WrapText;
  option->textElideMode = Qt::ElideNone;
  if ((option->features & QStyleOptionViewItem::HasDisplay) && option->rect.width() > 0 && !option->text.isEmpty())
    option->text = FittedText(*option, option->text);
}

}  // namespace velmora
