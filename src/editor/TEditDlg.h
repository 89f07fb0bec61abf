#pragma once
// The taon editor dialog TEditDlg: all 60 taons in a grid, the fields of one
// taon, dt and the ten force parameters, the save buttons, the force chart
// Image1 and four distance calculators.
//
// The dialog keeps no state of its own beyond its controls and
// EditorVelocities: it reads the program state whenever the platform shows or
// exposes it (FormPaint) and writes the state when the user stores a taon or
// saves. It is made once and reused, so everything the controls hold carries
// over from one opening to the next.
//
// Controls carry their handlers' control names as object names, so tests
// find them by name. Every handler runs through the error guard.

#include <QCoreApplication>
#include <array>
#include <string>

#include <QDialog>

#include "appkit/EditorContext.h"
#include "appkit/ErrorGuard.h"
#include "simulation/Extended.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

struct AppState;
struct TaonState;
class DaonsGrid;
class Dialogs;
class ForceChart;
class TypedFields;

// One distance calculator's controls (calculator k = 1..4).
struct DistanceCalculator {
  QLineEdit* Part1 = nullptr;
  QLineEdit* Part2 = nullptr;
  QLineEdit* Result = nullptr;
  QPushButton* Calculate = nullptr;
  QPushButton* Reset = nullptr;
};

class TEditDlg : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TEditDlg)

 public:
  static constexpr int kClientWidth = 763;
  static constexpr int kClientHeight = 449;

  // `startFilePath` is where OK writes the start file.
  TEditDlg(const EditorContext& context, std::string startFilePath);

  // Shows the dialog modally, centred on the screen; true for OK.
  bool Execute();

  // False: the grid shows positions; true: velocities. Only the grid's
  // double click changes it.
  bool EditorVelocities = false;

  // Operations of the editor.
  void FillEditorGrid();
  // Loads every single-taon field from the grid's current row.
  void ShowCurrentTaon();
  void TakeEditorParameters();
  // Reloads the grid, and the fields the user has not typed into since they
  // were last loaded, from the state; runs when the platform shows or
  // exposes the dialog, never on a repaint the program requests. Each
  // opening loads every field afresh.
  void FormPaint();

  // Handlers.
  void DaonsTableSelectCell();
  void DaonsTableClick();
  void DaonsTableDblClick();
  void SubmitClick();
  void OKBtnClick();
  void SaveasClick();
  void Calculate1Click() { CalculateClick(1); }
  void Calculate2Click() { CalculateClick(2); }
  void Calculate3Click() { CalculateClick(3); }
  void Calculate4Click() { CalculateClick(4); }
  void Reset1Click() { ResetClick(1); }
  void Reset2Click() { ResetClick(2); }
  void Reset3Click() { ResetClick(3); }
  void Reset4Click() { ResetClick(4); }

  // How often FormPaint has run (tests wait for it).
  int PaintCount() const { return paintCount_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildParameterFields();
  void BuildTaonFields();
  void BuildButtons();
  void BuildCalculators();
  void ConnectHandlers();
  void WatchTyping();

  // Loads one field from the state; with `keepTyped`, a field the user has
  // typed into since its last load keeps the user's text.
  void LoadField(QLineEdit* field, const QString& text, bool keepTyped);
  void LoadTaonFields(bool keepTyped);

  // Runs one of the dialog's own commands that opens a save dialog. While it
  // runs, an expose reloads nothing (the command reads the fields after its
  // save dialog closes); a paint that fell due is carried out once it ends.
  void RunCommand(void (TEditDlg::*handler)());

  void CalculateClick(int k);
  void ResetClick(int k);
  // Image1 follows the parameter fields; a field that does not convert, or
  // values that would fault, leave its curves as they are. Never an error.
  void UpdateChart();

  Extended FieldNumber(const QLineEdit* field) const;
  // The parameter fields of one group into their members of `into`, in the
  // order of kDocumentValues; a field that does not convert throws.
  void ReadGroupFields(int group, TaonState& into) const;
  QString Text(Extended value) const;

  AppState& state_;
  Dialogs& dialogs_;
  ErrorGuard guard_;
  std::function<bool()> taoscopeChecked_;
  std::function<ForceSwitches()> switches_;
  std::string startFilePath_;
  // The save dialog's file name: the last path chosen in it.
  std::string saveDialogFileName_;
  bool exposeFilterInstalled_ = false;
  int paintCount_ = 0;
  bool commandRunning_ = false;
  bool paintDue_ = false;
  TypedFields* typed_ = nullptr;

  ForceChart* Image1 = nullptr;
  // The fields of dt and the ten parameters are found through
  // kDocumentValues (ValueField).
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  QLabel* NumberOfTaon = nullptr;
  QLineEdit *EditX = nullptr, *EditY = nullptr, *EditZ = nullptr;
  QLineEdit *EditV = nullptr, *EditU = nullptr, *EditW = nullptr;
  QCheckBox* DaoTrue = nullptr;
  QPushButton* Submit = nullptr;
  QPushButton* Saveas = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLineEdit* EditFileName = nullptr;
  DaonsGrid* DaonsTable = nullptr;
  std::array<DistanceCalculator, 4> calculators_;
};

}  // namespace velmora
