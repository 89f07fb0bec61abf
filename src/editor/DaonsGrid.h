#pragma once
// The editor's string grid DaonsTable: 4 columns x 61 rows of text. Row 0
// (the title and the column heads) and column 0 (the taon numbers) are fixed;
// rows 1..60 hold the taons. Cells cannot be edited.
//
// Cell() is the one way to read the grid's texts and answers every index as
// the grid does: a negative index fails with "List index out of bounds (%d)",
// a cell beyond the grid reads as empty text.

#include <functional>
#include <stdexcept>
#include <string>

#include <QTableWidget>

namespace velmora {

class ListIndexError : public std::out_of_range {
 public:
  explicit ListIndexError(int index);
};

class DaonsGrid : public QTableWidget {
 public:
  static constexpr int kColumnCount = 4;
  static constexpr int kRowCount = 61;
  static constexpr int kColumnWidth = 77;
  static constexpr int kRowHeight = 18;

  explicit DaonsGrid(QWidget* parent = nullptr);

  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  // The current row, 1..60; row r is taon r.
  int Row() const;
  void SetRow(int row);

  // The grid's events: the current cell is about to move (SelectCell), a
  // click on a cell or a keyboard move has happened (Click), a double click
  // anywhere on the grid (DblClick).
  std::function<void()> OnSelectCell, OnClick, OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  static void Fire(const std::function<void()>& handler) {
    if (handler) handler();
  }
};

}  // namespace velmora
