/*
 * Presents a table widget as a text grid whose row 0 is the horizontal header, and reports user
 * actions through three callbacks. Cell, SetCell, Row and SetRow use grid rows and convert to
 * model rows, which are one lower. The mouse and keyboard overrides fire OnSelectCell before the
 * current cell moves and OnClick after it, so a handler can still deal with the row being left.
 */
#include "editor/DaonsGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "simulation/NumberText.h"

namespace velmora {

ListIndexError::ListIndexError(int index)
    : std::out_of_range("List index out of bounds (" + IntToText(index) + ")") {}

namespace {

// Model row and column of grid cell (col, row >= 1): the fixed row 0 is the
// horizontal header, so grid row r is model row r - 1.
int ModelRow(int row) { return row - 1; }

}  // namespace

DaonsGrid::DaonsGrid(QWidget* parent) : QTableWidget(kRowCount - 1, kColumnCount, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab then moves the focus out of the grid instead of from cell to cell.
  setTabKeyNavigation(false);
  setWordWrap(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(kColumnWidth);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setFixedHeight(kRowHeight + 1);

  // Every header and body cell gets an item here, because SetCell uses the item without a null
  // check.
  for (int col = 0; col < kColumnCount; ++col) setHorizontalHeaderItem(col, new QTableWidgetItem);
  const QBrush fixedBackground = palette().button();
  const QBrush fixedText = palette().buttonText();
  for (int row = 1; row < kRowCount; ++row)
    for (int col = 0; col < kColumnCount; ++col) {
      auto* item = new QTableWidgetItem;
      if (col == 0) {
        // The fixed number column: looks like the heads and takes no focus.
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(fixedBackground);
        item->setForeground(fixedText);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      setItem(ModelRow(row), col, item);
    }
  // The header is a widget of its own, so its double clicks don't reach mouseDoubleClickEvent.
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] { Fire(OnDblClick); });
  connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& index) {
    // A click on the fixed number column is no click on a cell.
    if (index.flags() & Qt::ItemIsEnabled) Fire(OnClick);
  });
  SetRow(1);
}

std::string DaonsGrid::Cell(int col, int row) const {
  // Negative indexes are tested before the upper bounds, row first: Cell(-1, 99) throws with -1,
  // while Cell(4, 0) returns empty text.
  if (row < 0) throw ListIndexError(row);
  if (col < 0) throw ListIndexError(col);
  if (col >= kColumnCount || row >= kRowCount) return {};
  const QTableWidgetItem* cell =
      row == 0 ? horizontalHeaderItem(col) : item(ModelRow(row), col);
  return cell ? cell->text().toStdString() : std::string();
}

void DaonsGrid::SetCell(int col, int row, const QString& text) {
  // Unlike Cell, a negative index is ignored here without an exception.
  if (row < 0 || col < 0 || col >= kColumnCount || row >= kRowCount) return;
  QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(ModelRow(row), col);
  if (cell->text() == text) return;
  cell->setText(text);
  cell->setToolTip(text);  // the whole value where the column clips it
}

int DaonsGrid::Row() const {
  const int row = currentRow();
  // With no current cell Qt reports -1, which reads as row 1.
  return row < 0 ? 1 : row + 1;
}

void DaonsGrid::SetRow(int row) {
  // Keeps the current column, but moves off the fixed column 0, or off -1 when no cell is current.
  // No callback fires from here.
  const int col = currentColumn() >= 1 ? currentColumn() : 1;
  setCurrentCell(ModelRow(row), col);
}

void DaonsGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex target = indexAt(event->position().toPoint());
  // This runs ahead of the base call, which moves the current cell: with row 3 current and row 5
  // pressed, Row() still gives 3 in the handler. A press on the current cell or the fixed column
  // fires nothing.
  if (target.isValid() && (target.flags() & Qt::ItemIsEnabled) && target != currentIndex())
    Fire(OnSelectCell);
  QTableWidget::mousePressEvent(event);
}

void DaonsGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableWidget::mouseDoubleClickEvent(event);
  Fire(OnDblClick);
}

void DaonsGrid::keyPressEvent(QKeyEvent* event) {
  // The base call reaches moveCursor, which fires OnSelectCell; OnClick follows only if the cell
  // really changed, so Down on the last row fires neither.
  const QModelIndex before = currentIndex();
  QTableWidget::keyPressEvent(event);
  if (currentIndex() != before) Fire(OnClick);
}

QModelIndex DaonsGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (next.isValid() && next != currentIndex()) Fire(OnSelectCell);
  return next;
}

}  // namespace velmora
