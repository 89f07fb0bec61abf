/*
 * Turns scene pixels into taon numbers through an event filter on the scene widget. Hovering and
 * clicking share one lookup, TaonAt, and one text, NameOf. A tooltip request is answered here and
 * goes no further, while presses and releases are only watched and then passed on, so the scene
 * still gets them. Taon numbers start at 1, which leaves 0 for no hit.
 */
#include "app/seeing/TaonPicker.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>

#include "simulation/NumberText.h"
#include "view/CloudFit.h"

namespace velmora {

namespace {

// How far from its 2 by 2 square a taon is still hit.
constexpr int kReach = 3;

}  // namespace

TaonPicker::TaonPicker(AppState& state, QWidget& scene, QTableView& listing, QTabWidget& pages, QObject* parent)
    : QObject(parent), state_(state), scene_(scene), listing_(listing), pages_(pages) {
  setObjectName(QStringLiteral("TaonPicker"));
  scene_.installEventFilter(this);
}

int TaonPicker::TaonAt(int x, int y) const {
  if (state_.PictureMode) return 0;
  return TaonAtPixel(state_.taons, state_.view, x, y, kReach);
}

// The number indexes the coordinate arrays unchecked, so it must be a hit from TaonAt, not its 0.
QString TaonPicker::NameOf(int taon) const {
  const TaonState& t = state_.taons;
  const auto text = [this](Extended v) { return QString::fromStdString(FloatToText(v, state_.decimalSeparator)); };
  return tr("Taon %1, group %2: x = %3, y = %4, z = %5")
      .arg(taon)
      .arg(GroupOf(taon, t.TaonCount))
      .arg(text(t.CoordX[taon]), text(t.CoordY[taon]), text(t.CoordZ[taon]));
}

int TaonPicker::Pick(int x, int y) {
  const int taon = TaonAt(x, y);
  if (taon == 0) return 0;
  named_ = NameOf(taon);
  // The tab widget takes only a page itself, so the listing has to sit directly in its page.
  pages_.setCurrentWidget(listing_.parentWidget());
  // The whole row, whatever the grid's own selection rule for clicks.
  const QAbstractItemModel& model = *listing_.model();
  // Rows count from 0: taon 5 is in row 4.
  const QModelIndex first = model.index(taon - 1, 0), last = model.index(taon - 1, model.columnCount() - 1);
  // NoUpdate moves the current cell without selecting it; the next call then replaces the old
  // selection with the row.
  listing_.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  listing_.selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
  listing_.scrollTo(first);
  QToolTip::showText(scene_.mapToGlobal(QPoint(x, y)), named_, &scene_);
  return taon;
}

bool TaonPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &scene_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: {
      const QPoint at = static_cast<QHelpEvent*>(event)->pos();
      const int taon = TaonAt(at.x(), at.y());
      if (taon == 0) {
        // Moving from a taon to an empty spot would otherwise leave the old name standing.
        QToolTip::hideText();
      } else {
        named_ = NameOf(taon);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), named_, &scene_);
      }
      return true;
    }
    case QEvent::MouseButtonPress:
      // Kept in whole pixels for any button; the release must be on this same pixel to count as a
      // click.
      pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A click, not a drag that turns the view.
      if (mouse->button() == Qt::LeftButton && mouse->position().toPoint() == pressedAt_)
        Pick(pressedAt_.x(), pressedAt_.y());
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
