#include "app/gui/PanelSplitter.h"

#include <algorithm>

#include <QCoreApplication>

namespace velmora {

namespace {
// The scene keeps room for the Blockade box and a little of the cloud.
constexpr int kSceneMinimumHeight = 40;
}  // namespace

PanelSplitter::PanelSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  setObjectName(QStringLiteral("PanelSplitter"));
  connect(this, &QSplitter::splitterMoved, this, [this] {
    panelHeight_ = PanelHeight();
    if (onMoved_) onMoved_();
  });
}

void PanelSplitter::Arrange(QWidget* scene, QWidget* panel, int panelHeight) {
  addWidget(scene);
  addWidget(panel);
  setChildrenCollapsible(false);
  // A width of 0 gives the border no room of its own; Qt then widens its
  // grab area over the neighbours' edges.
  setHandleWidth(0);
  scene->setMinimumHeight(kSceneMinimumHeight);
  panel->setMinimumHeight(panelHeight);
  // Window resizes go to the scene.
  setStretchFactor(0, 1);
  setStretchFactor(1, 0);
  panelHeight_ = panelHeight;
  KeepPanelHeight();
  // Over the neighbours' edges, so a press on the border reaches it.
  handle(1)->raise();
  handle(1)->setCursor(Qt::SplitVCursor);
  handle(1)->setToolTip(QCoreApplication::translate("PanelSplitter", "Drag to give the listing more rows"));
}

void PanelSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  KeepPanelHeight();
}

void PanelSplitter::KeepPanelHeight() {
  // The scene takes the rest; the limits of both may still override.
  setSizes({std::max(height() - panelHeight_, 0), panelHeight_});
}

int PanelSplitter::PanelHeight() const { return widget(1)->height(); }

}  // namespace velmora
