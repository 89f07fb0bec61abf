#pragma once
// Pointing at a taon: hovering a taon's square in the scene names it in a
// tooltip (number, group, coordinates), and a click on it names it too and
// selects its row in the listing. The squares are where the last drawing
// put them (CloudFit.h, TaonAtPixel); clicks still turn the view as before.

#include <QObject>
#include <QPoint>
#include <QString>

#include "appkit/AppState.h"

class QTableView;
class QTabWidget;
class QWidget;

namespace velmora {

class TaonPicker : public QObject {
  Q_OBJECT

 public:
  TaonPicker(AppState& state, QWidget& scene, QTableView& listing, QTabWidget& pages, QObject* parent);

  // The taon at scene pixel (x, y), 0 when none; the name of taon i.
  int TaonAt(int x, int y) const;
  QString NameOf(int taon) const;
  // Names the taon at (x, y) and selects its row; the taon, 0 when none.
  int Pick(int x, int y);
  // The last name shown.
  const QString& Named() const { return named_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppState& state_;
  QWidget& scene_;
  QTableView& listing_;
  QTabWidget& pages_;
  QPoint pressedAt_;
  QString named_;
};

}  // namespace velmora
