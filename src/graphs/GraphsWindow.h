#pragma once
// The graphs window: curves of the quantities over the run, chosen by check
// boxes, on a linear or logarithmic axis, following an ObservablesHistory
// at most once a screen frame. A right click saves the graphs as PNG or
// their numbers as CSV (the rows of velmora-batch --observables). A window
// of its own, never modal; the history is watched (and computed) only
// while the window shows.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "graphs/GraphCurves.h"
#include "simulation/ObservablesHistory.h"
#include "view/widgets/PlotWidget.h"
#include "view/widgets/RepaintThrottle.h"

class QCheckBox;
class QMenu;
class QRadioButton;

namespace velmora {

class Dialogs;

class GraphsWindow : public QWidget {
  Q_OBJECT

 public:
  // The history outlives the window; `parent` only keeps the window above
  // it and ends it with it.
  GraphsWindow(ObservablesHistory& history, Dialogs& dialogs, QWidget* parent = nullptr);
  ~GraphsWindow() override;

  // Where the save dialogs open, from the last choice (the start-up passes
  // the windows' rule); the last choice itself by default.
  void SetDialogStart(std::function<std::string(const std::string&)> start);
  // The step on view, marked on the graphs; none for no marker.
  void SetMarkerStep(std::optional<long long> step);

  // Brings the curves up to the history now, without waiting for the frame.
  void Refresh();
  // The right-click menu: the two saves.
  std::unique_ptr<QMenu> MakeContextMenu();
  void SavePicture();
  void SaveNumbers();
  // The CSV of every sample: the header and rows of --observables.
  std::string NumbersCsv() const;

  PlotWidget* Plot() const { return plot_; }
  QCheckBox* CurveBox(std::size_t curve) const { return boxes_.at(curve); }
  QRadioButton* LogButton() const { return log_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* MakeControls();
  void ShowContextMenu(const QPoint& at);

  ObservablesHistory& history_;
  Dialogs& dialogs_;
  std::function<std::string(const std::string&)> dialogStart_;
  PlotWidget* plot_;
  std::array<QCheckBox*, kGraphCurves.size()> boxes_{};
  QRadioButton* linear_ = nullptr;
  QRadioButton* log_ = nullptr;
  RepaintThrottle throttle_;
  std::string lastPicturePath_, lastNumbersPath_;
};

}  // namespace velmora
