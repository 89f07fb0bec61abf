/*
 * Moves values between the shared program state and the dialog's controls, in both directions. A
 * paint loads the state into the fields and the grid, sparing what the user has typed since the
 * last load. Submit stores one taon; the two save commands first store the parameter fields and
 * then write a document. The chart is fed from the fields rather than the state, so it shows
 * values that are not stored yet. Handlers that change the state run through guard_, and the save
 * commands also through RunCommand, which holds back a paint until they end.
 */
#include "editor/TEditDlg.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "appkit/AppState.h"
#include "appkit/DialogStart.h"
#include "appkit/Dialogs.h"
#include "appkit/FieldText.h"
#include "appkit/WindowLook.h"
#include "documents/Document.h"
#include "documents/LastDocument.h"
#include "editor/DaonsGrid.h"
#include "editor/Distance.h"
#include "editor/ForceChart.h"
#include "editor/TypedFields.h"
#include "simulation/DocumentValues.h"
#include "simulation/NumberText.h"
#include "simulation/WorkingCopies.h"
#include "simulation/X87.h"
#include "view/ColumnHeads.h"

namespace velmora {

// The state and the dialogs are kept by reference, so both must outlive this dialog. The two
// callbacks may be empty; their callers test them first.
TEditDlg::TEditDlg(const EditorContext& context, std::string startFilePath)
    : QDialog(context.parent),
      state_(context.state),
      dialogs_(context.dialogs),
      guard_(context.dialogs, this),
      taoscopeChecked_(context.taoscopeChecked),
      switches_(context.switches),
      startFilePath_(std::move(startFilePath)) {
  setObjectName("TEditDlg");
  BuildControls();
  ConnectHandlers();
  WatchTyping();
}

// Covers the controls that a paint loads with keepTyped. The calculators' fields are left out
// because no paint loads them.
void TEditDlg::WatchTyping() {
  typed_ = new TypedFields(this);
  for (QLineEdit* field : {EditFileName, EditX, EditY, EditZ, EditV, EditU, EditW}) typed_->Watch(field);
  for (const DocumentValue& value : kDocumentValues) typed_->Watch(ValueField(this, value.fieldName));
  typed_->Watch(DaoTrue);
}

void TEditDlg::ConnectHandlers() {
  auto onClick = [this](QPushButton* button, void (TEditDlg::*handler)()) {
    connect(button, &QPushButton::clicked, this, guard_.Wrap([this, handler] { (this->*handler)(); }));
  };
  onClick(Submit, &TEditDlg::SubmitClick);
  connect(Saveas, &QPushButton::clicked, this, [this] { RunCommand(&TEditDlg::SaveasClick); });
  // OK carries the modal result OK: the dialog closes with OK whatever
  // happened inside the handler.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    RunCommand(&TEditDlg::OKBtnClick);
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // Entry k holds the handler numbered k + 1, which goes back to the same calculator: k = 2 gives
  // Calculate3Click, then CalculateClick(3), then calculators_[2].
  void (TEditDlg::*calculate[])() = {&TEditDlg::Calculate1Click, &TEditDlg::Calculate2Click,
                                     &TEditDlg::Calculate3Click, &TEditDlg::Calculate4Click};
  void (TEditDlg::*reset[])() = {&TEditDlg::Reset1Click, &TEditDlg::Reset2Click,
                                 &TEditDlg::Reset3Click, &TEditDlg::Reset4Click};
  for (int k = 0; k < 4; ++k) {
    onClick(calculators_[k].Calculate, calculate[k]);
    onClick(calculators_[k].Reset, reset[k]);
  }

  DaonsTable->OnSelectCell = [this] { guard_.Run([this] { DaonsTableSelectCell(); }); };
  DaonsTable->OnClick = [this] { guard_.Run([this] { DaonsTableClick(); }); };
  DaonsTable->OnDblClick = [this] { guard_.Run([this] { DaonsTableDblClick(); }); };

  // Group 0 values enter neither chart, so their edits redraw nothing. textEdited reports only the
  // user's edits, so loading the fields from the program does not redraw once per field.
  for (const DocumentValue& value : kDocumentValues)
    if (value.group != 0)
      connect(ValueField(this, value.fieldName), &QLineEdit::textEdited, this, [this] { UpdateChart(); });
}

bool TEditDlg::Execute() {
  // Its place on the screen: the WindowPlacer of BuildControls.
  // The first paint of an opening loads every field, typed or not.
  typed_->ForgetAll();
  // The first expose arrives inside exec(), so the typed marks have to be cleared before it.
  // Cancel only closes the dialog: what Submit or Saveas stored stays in the state.
  return exec() == QDialog::Accepted;
}

// --- the platform's paint ---------------------------------------------------

void TEditDlg::showEvent(QShowEvent* event) {
  // The window handle exists from the first show on and lives as long as
  // the dialog.
  if (!exposeFilterInstalled_ && windowHandle()) {
    windowHandle()->installEventFilter(this);
    exposeFilterInstalled_ = true;
  }
  QDialog::showEvent(event);
}

// Expose events go to the native window, not to the widget, hence the filter on windowHandle().
// One is also sent when the window becomes hidden; isExposed() leaves that out. The event is
// passed on in either case.
bool TEditDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    if (commandRunning_)
      paintDue_ = true;
    else
      guard_.Run([this] { FormPaint(); });
  }
  return QDialog::eventFilter(watched, event);
}

// Many exposes during a command leave one flag and so cause one paint. Clearing commandRunning_
// relies on guard_.Run returning after a handler throws; while it is set, no expose can reload the
// dialog.
void TEditDlg::RunCommand(void (TEditDlg::*handler)()) {
  commandRunning_ = true;
  guard_.Run([this, handler] { (this->*handler)(); });
  commandRunning_ = false;
  if (paintDue_) {
    paintDue_ = false;
    // A paint due on a hidden dialog is dropped, as the next opening loads everything anyway.
    if (isVisible()) guard_.Run([this] { FormPaint(); });
  }
}

void TEditDlg::FormPaint() {
  ++paintCount_;
  LoadField(EditFileName, PathToQString(state_.FileName), true);
  LoadTaonFields(true);
  for (const DocumentValue& value : kDocumentValues)
    LoadField(ValueField(this, value.fieldName), Text(state_.taons.*value.member), true);
  FillEditorGrid();
  // Comes last because it reads the fields just loaded, including any typed text they kept.
  UpdateChart();
}

// With keepTyped false, typed text is overwritten and its mark removed, so later paints load the
// field again.
void TEditDlg::LoadField(QLineEdit* field, const QString& text, bool keepTyped) {
  if (keepTyped && typed_->Typed(field)) return;
  ShowFieldText(field, text);
  typed_->Loaded(field);
}

// --- operations -------------------------------------------------------------

QString TEditDlg::Text(Extended value) const {
  return QString::fromStdString(FloatToText(value, state_.decimalSeparator));
}

Extended TEditDlg::FieldNumber(const QLineEdit* field) const {
  return TextToFloat(field->text().toStdString(), state_.decimalSeparator);
}

// Throws at the first field that does not convert; members read before it are already set in
// `into`.
void TEditDlg::ReadGroupFields(int group, TaonState& into) const {
  for (const DocumentValue& value : kDocumentValues)
    if (value.group == group) into.*value.member = FieldNumber(ValueField(this, value.fieldName));
}

void TEditDlg::FillEditorGrid() {
  const TaonState& t = state_.taons;
  const TaonArray<Extended>* values[3];
  if (!EditorVelocities) {
    const bool taoscope = taoscopeChecked_ && taoscopeChecked_();
    DaonsTable->SetCell(0, 0, taoscope ? tr("Taons") : tr("Gravons"));
    values[0] = &t.CoordX;
    values[1] = &t.CoordY;
    values[2] = &t.CoordZ;
  } else {
    DaonsTable->SetCell(0, 0, tr("Velo"));
    values[0] = &t.VeloX;
    values[1] = &t.VeloY;
    values[2] = &t.VeloZ;
  }
  for (int c = 1; c <= 3; ++c) DaonsTable->SetCell(c, 0, ValueColumnHeads(EditorVelocities)[c - 1]);
  for (int r = 1; r <= t.TaonCount; ++r) DaonsTable->SetCell(0, r, QString::number(r));
  // Taon r sits in row r, with row 0 for the heads. An absent taon keeps its row number but has
  // blank cells.
  for (int r = 1; r <= t.TaonCount; ++r)
    for (int c = 1; c <= 3; ++c)
      DaonsTable->SetCell(c, r, t.IsPresent(r) ? Text((*values[c - 1])[r]) : QString());
}

void TEditDlg::ShowCurrentTaon() { LoadTaonFields(false); }

void TEditDlg::LoadTaonFields(bool keepTyped) {
  const TaonState& t = state_.taons;
  const int r = DaonsTable->Row();
  NumberOfTaon->setText(QString::number(r));
  LoadField(EditX, Text(t.CoordX[r]), keepTyped);
  LoadField(EditY, Text(t.CoordY[r]), keepTyped);
  LoadField(EditZ, Text(t.CoordZ[r]), keepTyped);
  LoadField(EditV, Text(t.VeloX[r]), keepTyped);
  LoadField(EditU, Text(t.VeloY[r]), keepTyped);
  LoadField(EditW, Text(t.VeloZ[r]), keepTyped);
  // The check box follows the same rule as LoadField, which takes only line edits.
  if (keepTyped && typed_->Typed(DaoTrue)) return;
  DaoTrue->setChecked(t.IsPresent(r));
  typed_->Loaded(DaoTrue);
}

void TEditDlg::TakeEditorParameters() {
  TaonState& t = state_.taons;
  // Each value is stored right after its own conversion: a field that does
  // not convert stops the rest, those before it stay taken.
  for (const DocumentValue& value : kDocumentValues) t.*value.member = FieldNumber(ValueField(this, value.fieldName));
}

void TEditDlg::UpdateChart() {
  // Only conversions can throw here; the curves themselves never fault.
  bool groupOneShown = false, groupTermsShown = false;
  Image1->SetSwitches(switches_ ? switches_() : ForceSwitches{});
  // A scratch state takes the numbers, so half-typed values never reach the program state.
  TaonState p;
  try {
    ReadGroupFields(1, p);
    groupOneShown = Image1->ShowGroupOne(p.A1, p.B1);
  } catch (const ConversionError&) {
  }
  // A separate try keeps the charts independent. If B2 does not convert, group 1 is still redrawn,
  // while groups 2 and 3, which share a chart, both keep their old curves and turn grey.
  try {
    ReadGroupFields(2, p);
    ReadGroupFields(3, p);
    groupTermsShown = Image1->ShowGroupTerms({p.A2, p.B2, p.C2, p.D2}, {p.A3, p.B3, p.C3, p.D3});
  } catch (const ConversionError&) {
  }
  Image1->SetStale(!groupOneShown, !groupTermsShown);
  // Nothing of the chart's work is left standing for later code.
  x87::ClearFlags();
}

// --- grid handlers ----------------------------------------------------------

void TEditDlg::DaonsTableSelectCell() {
  // Runs before the move: loads the row that is still current.
  ShowCurrentTaon();
}

void TEditDlg::DaonsTableClick() {
  ShowCurrentTaon();
  FillEditorGrid();
}

void TEditDlg::DaonsTableDblClick() {
  // Only the grid changes mode; the single-taon fields show position and velocity together and
  // need no reload.
  EditorVelocities = !EditorVelocities;
  FillEditorGrid();
}

// --- buttons ----------------------------------------------------------------

void TEditDlg::SubmitClick() {
  TaonState& t = state_.taons;
  // The target is the taon number on the label, not the grid's current row, which can move after
  // the fields were loaded.
  const int n = TextToInt(NumberOfTaon->text().toStdString());
  // The working copies follow whatever was stored, also when a field fails
  // part way, so a run never continues from the old values.
  try {
    // Each assignment stands on its own: if EditZ does not convert, X and Y are new, Z and the
    // velocities stay old, and Present is not touched.
    t.CoordX[n] = FieldNumber(EditX);
    t.CoordY[n] = FieldNumber(EditY);
    t.CoordZ[n] = FieldNumber(EditZ);
    t.VeloX[n] = FieldNumber(EditV);
    t.VeloY[n] = FieldNumber(EditU);
    t.VeloZ[n] = FieldNumber(EditW);
  } catch (...) {
    SyncStoredTaon(t, n, state_.PictureMode);
    throw;
  }
  t.Present[n] = DaoTrue->isChecked() ? 1 : 0;
  SyncStoredTaon(t, n, state_.PictureMode);
  FillEditorGrid();
}

void TEditDlg::OKBtnClick() {
  const auto path = dialogs_.AskSavePath(this, DialogStart(state_, saveDialogFileName_));
  // Cancelling the save dialog returns before any parameter is stored, so the state stays as it
  // was.
  if (!path) return;
  saveDialogFileName_ = *path;
  // A field that does not convert throws here, before anything is written. The chosen path is
  // already remembered by then, and both save commands start their next dialog from it.
  TakeEditorParameters();
  SaveAsCurrentDocument(*path, startFilePath_, LastDocumentOf(state_));
}

void TEditDlg::SaveasClick() {
  const auto path = dialogs_.AskSavePath(this, DialogStart(state_, saveDialogFileName_));
  if (!path) return;
  saveDialogFileName_ = *path;
  // Shows until the next paint puts FileName back.
  ShowFieldText(EditFileName, PathToQString(*path));
  TakeEditorParameters();
  // Writes just the document; unlike OK, it hands on neither the start file path nor the last
  // document's data.
  WriteDocument(*path, state_.taons, state_.recordBuffer);
}

// --- distance calculators ---------------------------------------------------

void TEditDlg::CalculateClick(int k) {
  DistanceCalculator& c = calculators_[k - 1];
  // The calculation gets the grid's text as shown, so in velocity mode it reads velocities, and an
  // absent taon gives empty text.
  const CellReader cell = [this](int col, int row) { return DaonsTable->Cell(col, row); };
  ShowFieldText(c.Result, QString::fromStdString(CalculateDistance(
                               cell, c.Part1->text().toStdString(), c.Part2->text().toStdString(),
                               state_.decimalSeparator)));
}

void TEditDlg::ResetClick(int k) {
  DistanceCalculator& c = calculators_[k - 1];
  c.Part1->setText("0");
  c.Part2->setText("0");
  c.Result->setText("0");
}

}  // namespace velmora
