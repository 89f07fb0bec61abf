#pragma once
// The main window TMainForm: the black scene area above the bottom panel Pan,
// the menus, and every handler of the window. The handlers are split by
// subsystem over several files:
//
//   MainFormBuild.cpp      controls and their look (the constructor's part)
//   MainMenus.cpp          menus, shortcuts and the hidden "Manager" menu
//   MainFormEvents.cpp     expose (FormPaint), resize, close, keys, focus exits
//   RunControls.cpp        GoClick, RunLoop, lamps, LTime, EditDT
//   ViewControls.cpp       mouse drags, rotation pad, slider, View menu, pans
//   DocumentCommands.cpp   start-up load, New, Open, Save, Save As, comment
//   FigureCommands.cpp     Spiral and Taons
//   HelpCommands.cpp       the help commands and About
//   ExportCommands.cpp     Export Picture and Export Listing
//
// Every handler runs through the error guard. Controls carry the names of
// their handlers' control names as object names, so tests find them by name.

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>

#include <QIcon>
#include <QImage>
#include <QRegion>
#include <QMainWindow>

#include "app/gui/DrawingFault.h"
#include "appkit/AppState.h"
#include "appkit/EditorContext.h"
#include "appkit/ErrorGuard.h"
#include "appkit/RunObservers.h"
#include "simulation/StepRules.h"
#include "view/SceneLayers.h"
#include "view/SceneRenderer.h"
#include "view/ViewCommands.h"

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;

namespace velmora {

class Dialogs;
class FloatingPointFault;
class HelpWindow;
class Lamp;
class ListingModel;
class SceneWidget;
class RepaintThrottle;

class TMainForm : public QMainWindow, public RunWindow {
  Q_DECLARE_TR_FUNCTIONS(TMainForm)

 public:
  // The start-up of the window (FormCreate) runs inside the constructor.
  // `startFilePath` is the start file's location, bound once here. A
  // `documentToOpen` is opened as File > Open would, in place of the load of
  // the last document (a double-clicked document).
  TMainForm(AppState& state, Dialogs& dialogs, std::string startFilePath,
            std::unique_ptr<StepEngine> engine, std::string documentToOpen = {},
            QWidget* parent = nullptr);
  ~TMainForm() override;

  // Main routine, after the window: the editor dialog File > New opens, and
  // the About box.
  void SetEditor(std::unique_ptr<TaonEditor> editor);
  void SetAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }
  // Called once the window has closed for good (the program then ends).
  void OnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

  // What the editor may use of this window.
  EditorContext MakeEditorContext();

  // The help file the help commands last set (empty before the first).
  const QString& HelpFile() const { return helpFile_; }
  HelpWindow* Help() const { return help_.get(); }

  // The window's hook: its observers hear of every step, fault and change
  // of the state (RunObserver.h), in the order the start-up added them.
  void AddRunObserver(RunObserver& observer) { runObservers_.Add(observer); }
  // The scene's layers (trails, colours by value), owned by the caller; null
  // or all off: the scene is drawn as it always was, squares that moved only.
  void SetSceneLayers(const SceneLayers* layers) { layers_ = layers; }

  // RunWindow: what the observer may ask of the window.
  bool Running() const override { return !state_.taons.Stopped; }
  void StopRun() override;
  void ShowState() override;
  void StartRun() override;
  void RedrawScene() override;

  // The scene image the renderers draw into, and the widgets that show it.
  const QImage& SceneImage() const { return sceneImage_; }
  SceneWidget* Scene() const { return scene_; }
  ListingModel* Listing() const { return listing_; }

  // Measuring aid: the run loop stops by itself after this many steps
  // (0: never), as if Stop had been pressed.
  void StopAfterSteps(long steps) { stopAfter_ = steps; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // MainFormBuild.cpp
  void BuildWindow();
  void BuildScene(QWidget* client);
  void BuildPan(QWidget* client);
  void BuildListingPages();
  void PlaceScopeButtons();
  void BuildParameterPanel();
  void BuildRunControls();
  void BuildRotationPad();
  void ConnectControls();
  void FormCreate();

  // MainMenus.cpp
  void BuildMenus();
  QAction* AddAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                     void (TMainForm::*handler)());
  // An action of the hidden "Manager" menu: its shortcut pans the view.
  QAction* AddPanAction(const char* name, const char* caption, const QKeySequence& key, int dx, int dy);
  bool IsWindowShortcut(const QKeyEvent* key) const;

  // MainFormEvents.cpp
  void FormPaint();
  void FormResize();
  void LayOutPanLeft();
  void FocusChanged(QWidget* old, QWidget* now);
  int OuterWidth() const;
  int PanelTop() const;
  SceneArea Area() const;

  // Drawing: the redraw rule and the two renderers into the scene image.
  void Redraw();
  // Paint and timer redraws: a drawing that faulted is not drawn again until
  // one of its inputs changes; the scene shows black meanwhile and the fault
  // is reported once, after the paint. False when nothing was drawn.
  bool RedrawUnlessFaulted();
  void ShowBlackScene();
  void DrawSceneNow();
  void DrawPictureNow();
  // A scene drawing faulted: remembered as reported (the command's box or
  // the paint's tells of it), then thrown on with the taon it cannot show
  // named on a second line.
  [[noreturn]] void SceneFaulted(const FloatingPointFault& fault);
  void PrepareImage();
  void FillListing();

  // RunControls.cpp
  void GoClick();
  void RunLoop(std::int32_t firstStep);
  void SetIdleLook();
  void SetRunningLook();
  void SetImagesEnabled(bool enabled);
  void EndRunAfterFault();
  // A step's scene: its drawing arithmetic now, its pixels when next shown.
  void DrawSceneOfStep();
  QRegion PaintSceneFrame();
  QRegion PaintLayeredFrame();
  void ShowStepNumber(std::int32_t n);
  void ShowLatestStep();
  void FollowScreenRate();
  StepOptions CurrentStepOptions() const;
  ForceSwitches CurrentSwitches() const;
  void LTimeDblClick();
  void EditDTExit();

  // ViewControls.cpp
  void TimerTimer();
  void FormMouseDown(Qt::MouseButton button, int x, int y);
  void FormMouseUp(Qt::MouseButton button, int x, int y);
  // The rotation pad's six turn buttons (DaoTeta .. DaoPhi1).
  void TurnOnce(Rotation rotation, int sign);
  void DaoStopClick();
  void DaoBackClick();
  void DaoForvardClick();
  void TrackBarChange(int position);
  void ShowSpinClick();
  void ShowNumbersOfPointsClick();
  void MoveToCenterClick();
  // The pan commands Left1, Right1, Up1, Down1.
  void PanOnce(int dx, int dy);
  void DaonsTableDblClick();

  // DocumentCommands.cpp
  void LoadStartDocument();
  bool OpenStartDocument(const std::string& path);
  OpenAnyway OpenAnywayAsked(const std::string& path);
  void AcceptedFile(const std::string& path);
  void New1Click();
  void Open1Click();
  void Save1Click();
  void Saveas1Click();
  void FillParameterFields();
  void CommentChange();
  void CommentExit();
  void ShowNewDocument();
  void LoadCommentFor(const std::string& documentPath);
  void ShowFileName(const std::string& text);

  // FigureCommands.cpp
  void Spiral1Click();
  void Daons1Click();

  // ExportCommands.cpp
  void AddExportCommands(QMenu* menu);
  void ExportPictureClick();
  void ExportListingClick();

  // HelpCommands.cpp
  void Help1Click();
  void RusHelpClick();
  void PolHelpClick();
  void About1Click();
  void Exit1Click();
  void ShowHelpContents(const QString& helpFile);

  AppState& state_;
  Dialogs& dialogs_;
  ErrorGuard guard_;
  std::string startFilePath_;
  std::string documentToOpen_;
  std::unique_ptr<StepEngine> engine_;
  std::unique_ptr<TaonEditor> editor_;
  QDialog* aboutBox_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
  QString helpFile_;
  bool helpPlaced_ = false;
  std::function<void()> onClosed_;
  RunObservers runObservers_;
  const SceneLayers* layers_ = nullptr;

  QMetaObject::Connection focusConnection_;
  QImage sceneImage_;
  DrawingFault drawingFault_;
  bool closeRequested_ = false;
  long stopAfter_ = 0;
  // The run's latest scene and step number, shown at the screen's rate.
  SceneFrame sceneFrame_;
  // The frame last painted into the image, and the image's generation then.
  SceneFrame shownFrame_;
  long shownGeneration_ = -1;
  std::int32_t stepShown_ = 0;
  RepaintThrottle* timeThrottle_ = nullptr;
  QIcon okIcon_, cancelIcon_;
  std::string lastOpenPath_, lastSavePath_;
  std::string lastPicturePath_, lastListingPath_;

  // The controls, named as their handlers name them; private to the window
  // (tests find them by their object names).
  SceneWidget* scene_ = nullptr;
  QFrame* Bevel = nullptr;
  QCheckBox* Blockade = nullptr;
  QFrame* Pan = nullptr;
  QLineEdit* FName = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QTableView* DaonsTable = nullptr;
  ListingModel* listing_ = nullptr;
  QPlainTextEdit* Comment = nullptr;
  QRadioButton* Taoscope = nullptr;
  QRadioButton* Gravoscope = nullptr;
  QFrame* Panel1 = nullptr;
  // The parameter fields EditA1 .. EditD3 are found through kDocumentValues
  // (ValueField).
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  QLineEdit* EditDT = nullptr;
  QLabel* DtLabel = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
  QCheckBox* Cool = nullptr;
  QLabel* TimeLabel = nullptr;
  QLabel* LTime = nullptr;
  QPushButton* Go = nullptr;
  Lamp* ShapeLime = nullptr;
  Lamp* ShapeRed = nullptr;
  QCheckBox* ShowList = nullptr;
  QSlider* TrackBar = nullptr;
  QToolButton *DaoBack = nullptr, *DaoTeta = nullptr, *DaoPsi = nullptr;
  QToolButton *DaoPhi = nullptr, *DaoStop = nullptr, *DaoPhi1 = nullptr;
  QToolButton *DaoForvard = nullptr, *DaoTeta1 = nullptr, *DaoPsi1 = nullptr;
  QTimer* Timer = nullptr;

  // Menus and items.
  QMenu *File1 = nullptr, *View1 = nullptr, *Images = nullptr, *Help0 = nullptr;
  QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *Saveas1 = nullptr,
          *Exit1 = nullptr;
  QAction *ExportPicture1 = nullptr, *ExportListing1 = nullptr;
  QAction *Daons1 = nullptr, *Spiral1 = nullptr;
  QAction *ShowSpin = nullptr, *ShowNumbersOfPoints = nullptr, *MoveToCenter = nullptr;
  QAction *Left1 = nullptr, *Right1 = nullptr, *Up1 = nullptr, *Down1 = nullptr;
  QAction *Help1 = nullptr, *RusHelp = nullptr, *PolHelp = nullptr, *About1 = nullptr;
};

}  // namespace velmora
