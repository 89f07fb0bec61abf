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

// The style draws the text inside its text rectangle less a margin on each
// side. That rectangle is as wide as the text with its margins, up to the
// cell's: a text that fits is shown whole whatever the cell's width, and
// the room for one that does not is that of any text wider than the cell.
// So the room depends on the cell, not on its text, and is measured once
// per kind of cell (laying out a text to measure it is slow).
int FittingCellDelegate::RoomOf(const QStyleOptionViewItem& option) const {
  const QWidget* widget = option.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const RoomKey key{option.rect.size(), option.font, style, option.features, option.displayAlignment,
                    option.decorationSize, option.decorationPosition};
  if (roomKnown_ && key == roomKey_) return room_;
  QStyleOptionViewItem wider(option);
  wider.text = QString(option.rect.width() + 1, QLatin1Char('W'));
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  room_ = style->subElementRect(QStyle::SE_ItemViewItemText, &wider, widget).width() - 2 * margin;
  roomKey_ = key;
  roomKnown_ = true;
  return room_;
}

QString FittingCellDelegate::FittedText(const QStyleOptionViewItem& option, const QString& text) const {
  const int room = RoomOf(option);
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
