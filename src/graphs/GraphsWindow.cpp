/*
 * Draws the ticked curves of a shared history and saves them as a picture or as numbers. The
 * history's listener only requests a refresh from the throttle, while ticking a box, switching the
 * axis or showing the window refreshes directly. Each refresh rebuilds the ticked series from the
 * samples, so no curve data is kept here between calls. Showing and hiding the window switches the
 * history's watching on and off.
 */
#include "graphs/GraphsWindow.h"

#include <span>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "appkit/Dialogs.h"
#include "appkit/ErrorGuard.h"
#include "documents/ObservablesCsv.h"
#include "documents/SafeReplace.h"
#include "view/qt/ImageEncoding.h"

namespace velmora {

namespace {

QColor ToQColor(Colour c) { return QColor(c.Red, c.Green, c.Blue); }

// The size is passed explicitly because PNG data contains zero bytes. The span only views the
// array, which must live until the call returns.
void WriteBytes(const std::string& path, const QByteArray& bytes) {
  ReplaceFileSafely(path, std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

GraphsWindow::GraphsWindow(ObservablesHistory& history, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      history_(history),
      dialogs_(dialogs),
      dialogStart_([](const std::string& last) { return last; }),
      plot_(new PlotWidget(this)),
      throttle_([this] { Refresh(); }) {
  setObjectName(QStringLiteral("GraphsWindow"));
  setWindowTitle(tr("Graphs"));
  setAccessibleName(tr("Graphs"));
  plot_->setObjectName(QStringLiteral("GraphsPlot"));
  plot_->setAccessibleName(tr("Graphs of the quantities over the run"));
  plot_->SetXLabel(tr("step"));
  plot_->SetWholeX(true);
  plot_->SetEmptyText(tr("No samples yet: the curves grow as the run goes while this window is open."));
  plot_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(plot_, &QWidget::customContextMenuRequested, this, &GraphsWindow::ShowContextMenu);

  auto* layout = new QHBoxLayout(this);
  // Fills boxes_, which Refresh dereferences, so the controls must be made before the first
  // Refresh below.
  layout->addWidget(MakeControls());
  layout->addWidget(plot_, 1);
  resize(760, 440);
  history_.SetListener([this] { throttle_.Request(); });
  Refresh();
}

// The listener captures this window, so it must be taken back before the window goes, or a later
// call would reach a destroyed object. Watching is ended here too, since a hide during QWidget's
// own destructor no longer reaches the hideEvent override.
GraphsWindow::~GraphsWindow() {
  history_.SetListener(nullptr);
  history_.SetWatched(false);
}

QWidget* GraphsWindow::MakeControls() {
  auto* controls = new QWidget(this);
  auto* column = new QVBoxLayout(controls);
  column->setContentsMargins(0, 0, 0, 0);
  auto* curves = new QGroupBox(tr("Curves"), controls);
  auto* curveColumn = new QVBoxLayout(curves);
  for (std::size_t i = 0; i < kGraphCurves.size(); ++i) {
    auto* box = new QCheckBox(tr(kGraphCurves[i].name), curves);
    box->setObjectName(QString::fromLatin1(kGraphCurves[i].key));
    box->setAccessibleName(tr(kGraphCurves[i].name));
    // Ticked before the signal is connected: a Refresh at this point would meet entries of boxes_
    // that are still null.
    box->setChecked(i == 0);  // the total kinetic energy to begin with
    connect(box, &QCheckBox::toggled, this, &GraphsWindow::Refresh);
    curveColumn->addWidget(box);
    boxes_[i] = box;
  }
  auto* axis = new QGroupBox(tr("Axis"), controls);
  auto* axisColumn = new QVBoxLayout(axis);
  linear_ = new QRadioButton(tr("Linear"), axis);
  log_ = new QRadioButton(tr("Logarithmic"), axis);
  linear_->setAccessibleName(tr("Linear axis"));
  log_->setAccessibleName(tr("Logarithmic axis"));
  linear_->setChecked(true);
  auto* group = new QButtonGroup(axis);
  group->addButton(linear_);
  group->addButton(log_);
  // The two buttons exclude each other, so a switch either way toggles the logarithmic one, and
  // the linear one needs no connection.
  connect(log_, &QRadioButton::toggled, this, [this](bool on) {
    plot_->SetYScale(on ? AxisScale::kLog : AxisScale::kLinear);
    Refresh();
  });
  axisColumn->addWidget(linear_);
  axisColumn->addWidget(log_);
  column->addWidget(curves);
  column->addWidget(axis);
  column->addStretch(1);
  return controls;
}

// The function must not be empty: both saves call it without a check, and an empty std::function
// throws.
void GraphsWindow::SetDialogStart(std::function<std::string(const std::string&)> start) {
  dialogStart_ = std::move(start);
}

void GraphsWindow::SetMarkerStep(std::optional<long long> step) {
  plot_->SetMarker(step ? std::optional<double>(static_cast<double>(*step)) : std::nullopt);
}

// Series follow the table's order, not the order of ticking. The note counts the history's
// samples, so a curve with absent values may show fewer points than it says.
void GraphsWindow::Refresh() {
  std::vector<PlotWidget::Series> series;
  for (std::size_t i = 0; i < kGraphCurves.size(); ++i) {
    if (!boxes_[i]->isChecked()) continue;
    const GraphCurve& curve = kGraphCurves[i];
    series.push_back({tr(curve.name), ToQColor(curve.colour), PointsOf(history_, curve), 1.0, Qt::SolidLine});
  }
  plot_->SetSeries(std::move(series));
  const auto count = static_cast<int>(history_.Samples().size());
  plot_->SetNote(count == 0 ? QString()
                            : tr("Samples: %1; steps between samples: %2").arg(count).arg(history_.Spacing()));
}

void GraphsWindow::showEvent(QShowEvent* event) {
  // Set at every show, because the window may since have moved to a screen with another refresh
  // rate.
  if (screen() != nullptr) throttle_.SetInterval(RepaintThrottle::FrameMilliseconds(screen()->refreshRate()));
  history_.SetWatched(true);
  Refresh();
  QWidget::showEvent(event);
}

void GraphsWindow::hideEvent(QHideEvent* event) {
  history_.SetWatched(false);
  QWidget::hideEvent(event);
}

std::unique_ptr<QMenu> GraphsWindow::MakeContextMenu() {
  // The window is the menu's parent, but the returned pointer owns it. Deleting the menu first
  // removes it from the window's children, so it is not deleted twice.
  auto menu = std::make_unique<QMenu>(this);
  const ErrorGuard guard(dialogs_, this);
  QAction* picture = menu->addAction(tr("Save Graphs as PNG\u2026"));
  picture->setObjectName(QStringLiteral("SaveGraphsPicture"));
  connect(picture, &QAction::triggered, this, guard.Wrap([this] { SavePicture(); }));
  QAction* numbers = menu->addAction(tr("Save Numbers as CSV\u2026"));
  numbers->setObjectName(QStringLiteral("SaveGraphsNumbers"));
  connect(numbers, &QAction::triggered, this, guard.Wrap([this] { SaveNumbers(); }));
  return menu;
}

void GraphsWindow::ShowContextMenu(const QPoint& at) {
  const std::unique_ptr<QMenu> menu = MakeContextMenu();
  // The position arrives in the plot's coordinates, hence the plot's mapping. exec returns only
  // when the menu has closed, so the menu outlives the choice made in it.
  menu->exec(plot_->mapToGlobal(at));
}

// A picture that cannot be encoded, or a file that cannot be written, ends
// the command with its error box (naming the file) and leaves no file.
void GraphsWindow::SavePicture() {
  const QByteArray caption = tr("Save Graphs as PNG").toUtf8();
  const QByteArray filter = tr("PNG pictures (*.png)").toUtf8();
  // The kind is given pointers into the two byte arrays, so these are named locals that last
  // through the dialog.
  const ExportKind kind{caption.constData(), filter.constData(), "png"};
  const std::optional<std::string> path = dialogs_.AskExportPath(this, dialogStart_(lastPicturePath_), kind);
  if (!path) return;
  // Remembered before the write, so the next dialog starts from this choice even if writing fails.
  // A cancelled dialog leaves the earlier choice.
  lastPicturePath_ = *path;
  // Rendered at the plot's present size, so resizing the window changes the picture's dimensions.
  WriteBytes(*path, EncodeImage(plot_->Render(plot_->size()), "PNG"));
}

void GraphsWindow::SaveNumbers() {
  const QByteArray caption = tr("Save Numbers as CSV").toUtf8();
  const QByteArray filter = tr("CSV files (*.csv)").toUtf8();
  const ExportKind kind{caption.constData(), filter.constData(), "csv"};
  const std::optional<std::string> path = dialogs_.AskExportPath(this, dialogStart_(lastNumbersPath_), kind);
  if (!path) return;
  lastNumbersPath_ = *path;
  WriteBytes(*path, QByteArray::fromStdString(NumbersCsv()));
}

// Takes every sample whatever boxes are ticked; an empty history gives the header alone.
std::string GraphsWindow::NumbersCsv() const {
  std::string csv = ObservablesHeader();
  for (const ObservablesSample& s : history_.Samples()) AppendObservablesRow(csv, s.step, s.values);
  return csv;
}

}  // namespace velmora
