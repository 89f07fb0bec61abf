#pragma once
// The main window's client area: the scene above, the bottom panel below,
// and the border between them, which the user drags to give the listing
// more rows (or the scene more room). The border starts where the panel has
// its designed height, and the panel is never lower than that. A resize of
// the window gives or takes the scene's room and keeps the panel's height as
// the user left it, for as long as the window lives.
//
// The border takes no room of its own: the scene ends where the panel
// begins, as the centre rule and the drawing expect, and the border's grab
// area lies over the edge of both.

#include <functional>

#include <QSplitter>

namespace velmora {

class PanelSplitter : public QSplitter {
 public:
  explicit PanelSplitter(QWidget* parent);
  // The scene and the panel, children of the splitter, with the panel's
  // designed height.
  void Arrange(QWidget* scene, QWidget* panel, int panelHeight);

  // The panel's height as the user left it.
  int PanelHeight() const;

  // Runs once the user has moved the border, after the panel and the scene
  // have their new sizes.
  void OnMoved(std::function<void()> handler) { onMoved_ = std::move(handler); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepPanelHeight();

  std::function<void()> onMoved_;
  // As the user left it; the designed height until the first drag.
  int panelHeight_ = 0;
};

}  // namespace velmora
