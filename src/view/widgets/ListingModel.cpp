/*
 * Copies the listing's numbers out of the simulation state and turns them into text only when the
 * view asks. A fill stores values, clears the marks of ready texts and asks the throttle for a
 * repaint; the throttle later calls back to announce the change, and the view then reads cells
 * through data and headerData. Both go through CellText, whose grid coordinates lie one above the
 * model's, because row 0 and column 0 are the headers.
 */
#include "view/widgets/ListingModel.h"

#include "simulation/NumberText.h"
#include "view/ColumnHeads.h"

namespace velmora {

ListingModel::ListingModel(QObject* parent)
    : QAbstractTableModel(parent),
      throttle_([this] { AnnounceChange(); }, RepaintThrottle::kFrameMilliseconds, this) {}

void ListingModel::FillListing(const TaonState& taons, bool listVelocities, char decimalSeparator) {
  ++fills_;
  const int n = taons.TaonCount < kMaxTaons ? taons.TaonCount : kMaxTaons;
  // Stays set until AnnounceChange runs. A switch to velocities followed by a plain fill, both
  // within one throttle interval, must still announce the headers.
  headersChanged_ = headersChanged_ || !filled_ || velocities_ != listVelocities || n > filledRows_;
  filled_ = true;
  velocities_ = listVelocities;
  separator_ = decimalSeparator;
  if (n > filledRows_) filledRows_ = n;
  const TaonArray<Extended>& ax = listVelocities ? taons.VeloX : taons.CoordX;
  const TaonArray<Extended>& ay = listVelocities ? taons.VeloY : taons.CoordY;
  const TaonArray<Extended>& az = listVelocities ? taons.VeloZ : taons.CoordZ;
  for (int i = 1; i <= n; ++i) {
    present_[i] = taons.IsPresent(i);
    values_[i] = {ax[i], ay[i], az[i]};
    textReady_[i] = {false, false, false};
  }
  // Comes last because the throttle may announce at once, and a view told of the change must find
  // the new values.
  throttle_.Request();
}

QString ListingModel::ValueText(int taon, int column) const {
  if (taon < 1 || taon > filledRows_ || !present_[taon]) return {};
  if (!textReady_[taon][column]) {
    texts_[taon][column] = QString::fromLatin1(FloatToText(values_[taon][column], separator_));
    textReady_[taon][column] = true;
  }
  return texts_[taon][column];
}

// Model cell (0, 0) arrives here as (1, 1) and becomes ValueText(1, 0): taons count from 1, value
// columns from 0.
QString ListingModel::CellText(int row, int column) const {
  if (row < 0 || row > kMaxTaons || column < 0 || column > kColumns) return {};
  if (row == 0) {
    if (column == 0 || !filled_) return {};
    return QString::fromLatin1(ValueColumnHeads(velocities_)[column - 1]);
  }
  if (column == 0) return row <= filledRows_ ? QString::number(row) : QString();
  return ValueText(row, column - 1);
}

int ListingModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kMaxTaons;
}

int ListingModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant ListingModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::AccessibleTextRole) return SpokenText(index.row() + 1, index.column() + 1);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  return CellText(index.row() + 1, index.column() + 1);
}

QString ListingModel::SpokenText(int row, int column) const {
  // The column head spoken in lower case: "x", "u(x)".
  const QString head = CellText(0, column).toLower();
  const QString value = CellText(row, column);
  if (value.isEmpty()) return tr("taon %1, %2, absent").arg(row).arg(head);
  return tr("taon %1, %2, %3").arg(row).arg(head, value);
}

QVariant ListingModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return CellText(0, section + 1);
  return CellText(section + 1, 0);
}

void ListingModel::AnnounceChange() {
  // Headers change rarely; telling the headers costs them a new layout.
  if (headersChanged_) {
    // Cleared before the signals, so a fill made by a connected slot can set it again without
    // losing it.
    headersChanged_ = false;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    emit headerDataChanged(Qt::Vertical, 0, kMaxTaons - 1);
  }
  emit dataChanged(index(0, 0), index(kMaxTaons - 1, kColumns - 1), {Qt::DisplayRole});
}

}  // namespace velmora
