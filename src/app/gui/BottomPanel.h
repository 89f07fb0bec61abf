#pragma once
// The bottom panel. It keeps the right-hand panel Panel1 at its right edge,
// 270 wide, whatever its own width. Taoscope and Gravoscope stand in the tab
// row right of the tabs where the left part has room for them; in a window
// too narrow for that they take a row of their own above the tabs, so Panel1
// never covers them. When the user makes the panel taller, the pages (the
// listing) take the extra height and the file name stays at the bottom.

#include <functional>

#include <QFrame>

class QTabWidget;

namespace velmora {

class BottomPanel : public QFrame {
 public:
  explicit BottomPanel(QWidget* parent) : QFrame(parent) {}
  QWidget* rightPanel = nullptr;
  QTabWidget* pages = nullptr;
  QWidget* nameField = nullptr;
  QWidget* taoscope = nullptr;
  QWidget* gravoscope = nullptr;
  // Lays out the left part's widths once Panel1 has its place (the
  // window's own resize may come before the panel's, while it is hidden).
  std::function<void()> layOutLeft;

  // The narrowest the panel may be: the scope buttons in their own row.
  int NarrowestWidth() const;
  void LayOut();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The right edge of the tabs as this font draws them.
  int TabsRight() const;
  // The right edge of the two scope buttons placed from `left`.
  int ScopeRight(int left) const;
};

}  // namespace velmora
