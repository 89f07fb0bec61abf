#pragma once
// The listing grid DaonsTable as a model: 60 rows of three values, with the
// header row ("X", "Y", "Z" or "u(x)", "u(y)", "u(z)") and the number column
// as the view's headers.
//
// FillListing copies the values of the state and the header choice at once;
// the texts follow from them (general number format) when they are read, and
// the view is told to repaint at most once per screen frame. So the grid's
// contents always match the last fill, while a run that fills after every
// step pays for a copy of 180 numbers, not for their conversion.

#include <QCoreApplication>
#include <array>
#include <cstdint>

#include <QAbstractTableModel>
#include <QString>

#include "simulation/Extended.h"
#include "simulation/TaonArray.h"
#include "simulation/TaonState.h"
#include "view/widgets/RepaintThrottle.h"

namespace velmora {

class ListingModel : public QAbstractTableModel {
  Q_DECLARE_TR_FUNCTIONS(ListingModel)

 public:
  explicit ListingModel(QObject* parent = nullptr);

  // Rewrites every header, number and value cell from the state: coordinates,
  // or velocities when listVelocities is true; an absent taon's cells empty.
  void FillListing(const TaonState& taons, bool listVelocities, char decimalSeparator);

  // The text of a grid cell, rows 0..60 and columns 0..3 as the grid counts
  // them (row 0 the header row, column 0 the number column).
  QString CellText(int row, int column) const;
  // What a screen reader says for a value cell: "taon 21, x, 0.295...".
  QString SpokenText(int row, int column) const;

  // Shows a held repaint now.
  void FlushRepaint() { throttle_.Flush(); }
  // The shortest time between two repaints: one frame of the screen.
  void SetFrameInterval(int milliseconds) { throttle_.SetInterval(milliseconds); }
  // Number of fills since creation (for measurements).
  long FillCount() const { return fills_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  static constexpr int kColumns = 3;
  QString ValueText(int taon, int column) const;
  void AnnounceChange();

  std::array<std::array<Extended, kColumns>, kMaxTaons + 1> values_{};
  std::array<bool, kMaxTaons + 1> present_{};
  int filledRows_ = 0;        // rows whose number cell has been written
  bool filled_ = false;       // the header row has been written
  bool velocities_ = false;
  bool headersChanged_ = false;  // not yet announced
  char separator_ = '.';

  // Texts made from values_, kept until the next fill.
  mutable std::array<std::array<QString, kColumns>, kMaxTaons + 1> texts_;
  mutable std::array<std::array<bool, kColumns>, kMaxTaons + 1> textReady_{};

  RepaintThrottle throttle_;
  long fills_ = 0;
};

}  // namespace velmora
