/*
 * Places the panel's children by hand at every resize, from the widths that the tab bar and the
 * scope buttons ask for. LayOut pins the right panel first and stops there until the other child
 * pointers are set. NarrowestWidth makes no such test, so pages and both scope buttons must be set
 * before it is called.
 */
#include "app/gui/BottomPanel.h"

#include <algorithm>

#include <QTabBar>
#include <QTabWidget>

#include "appkit/WindowLook.h"

namespace velmora {

namespace {
// Places at the designed height.
constexpr int kPagesTop = 8;
constexpr int kPagesHeight = 161;
constexpr int kNameFieldTop = 169;
constexpr int kScopeHeight = 24;
constexpr int kScopeRowLeft = 2;
constexpr int kGap = 6;
}  // namespace

int BottomPanel::NarrowestWidth() const {
  return std::max(TabsRight(), ScopeRight(kScopeRowLeft)) + kGap + kPanel1Width;
}

void BottomPanel::LayOut() {
  if (rightPanel != nullptr) rightPanel->setGeometry(width() - kPanel1Width, 0, kPanel1Width, height());
  if (pages == nullptr || nameField == nullptr || taoscope == nullptr || gravoscope == nullptr) return;
  const int room = width() - kPanel1Width - kGap;
  // With tabs ending at 150 and buttons 80 and 90 wide, the buttons would end at 156 + 80 + 6 + 90
  // = 332, which fits from a panel width of 332 + 6 + 270 = 608.
  const bool besideTabs = ScopeRight(TabsRight() + kGap) <= room;
  const int left = besideTabs ? TabsRight() + kGap : kScopeRowLeft;
  taoscope->setGeometry(left, 2, taoscope->sizeHint().width(), kScopeHeight);
  gravoscope->setGeometry(left + taoscope->width() + kGap, 2, gravoscope->sizeHint().width(), kScopeHeight);
  // Below a row of their own, the pages give up that row's height.
  const int shift = besideTabs ? 0 : 2 + kScopeHeight - kPagesTop;
  const int extra = height() - kPanHeight;
  // In a row of their own the buttons end at 2 + 24 = 26. The shift is then 18, so the pages start
  // at 26 and their bottom edge stays on the name field's top.
  pages->setGeometry(pages->x(), kPagesTop + shift, pages->width(), kPagesHeight + extra - shift);
  nameField->move(nameField->x(), kNameFieldTop + extra);
  if (layOutLeft) layOutLeft();
}

void BottomPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  LayOut();
}

int BottomPanel::TabsRight() const { return pages->x() + pages->tabBar()->sizeHint().width(); }

int BottomPanel::ScopeRight(int left) const {
  return left + taoscope->sizeHint().width() + kGap + gravoscope->sizeHint().width();
}

}  // namespace velmora
