// The main window's controls, their places and looks, and its creation
// (FormCreate).


#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "app/gui/AccessibleNames.h"
#include "app/gui/BottomPanel.h"
#include "app/gui/HelpWindow.h"
#include "app/gui/Lamp.h"
#include "app/gui/MainForm.h"
#include "app/gui/PanelSplitter.h"
#include "appkit/EditionLook.h"
#include "appkit/NumericKeyFilter.h"
#include "app/gui/ProgramIcon.h"
#include "appkit/WindowLook.h"
#include "appkit/WindowPlacement.h"
#include "simulation/DocumentValues.h"
#include "figures/FigureBuilder.h"
#include "view/ViewCommands.h"
#include "view/Projection.h"
#include "view/widgets/FittingCellDelegate.h"
#include "view/widgets/ListingModel.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(where);
  return edit;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect where, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name != nullptr) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(where);
  return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect where) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(where);
  return box;
}

}  // namespace

TMainForm::TMainForm(AppState& state, Dialogs& dialogs, std::string startFilePath,
                     std::unique_ptr<StepEngine> engine, std::string documentToOpen,
                     QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      dialogs_(dialogs),
      guard_(dialogs, this),
      startFilePath_(std::move(startFilePath)),
      documentToOpen_(std::move(documentToOpen)),
      engine_(std::move(engine)),
      help_(std::make_unique<HelpWindow>()) {
  BuildWindow();
  BuildMenus();
  NameControls(*this);
  ConnectControls();
  FormCreate();
}

TMainForm::~TMainForm() {
  // The base destructors delete the controls, which moves the focus: no
  // handler of this window may run on what is left of it by then.
  disconnect(focusConnection_);
  qApp->removeEventFilter(this);
  Timer->stop();
}

void TMainForm::SetEditor(std::unique_ptr<TaonEditor> editor) { editor_ = std::move(editor); }

EditorContext TMainForm::MakeEditorContext() {
  return EditorContext{state_, dialogs_, this, [this] { return Taoscope->isChecked(); },
                       [this] { return CurrentSwitches(); }};
}

void TMainForm::BuildWindow() {
  const EditionLook& edition = LookOf(state_.edition);
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromLatin1(edition.caption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());

  auto* client = new PanelSplitter(this);
  setCentralWidget(client);
  BuildScene(client);
  BuildPan(client);
  client->Arrange(scene_, Pan, kPanHeight);
  client->OnMoved(guard_.Wrap([this] { FormResize(); }));

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(300);

  // 703 x 431 outside, centred; smaller where the screen has less room.
  new WindowPlacer(this, QSize(kStartWidth, kStartHeight), WindowPlacer::Measure::Outer,
                   WindowPlacer::When::FirstShow);
  // Lay the window out now, so the centre rule of the creation sees the
  // scene area's real height.
  layout()->activate();
}

void TMainForm::BuildScene(QWidget* client) {
  scene_ = new SceneWidget(client);
  scene_->setObjectName(QStringLiteral("Scene"));
  scene_->SetImage(&sceneImage_);

  Bevel = new QFrame(scene_);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setGeometry(0, 0, 4, 4);
  Bevel->hide();

  const EditionLook& edition = LookOf(state_.edition);
  Blockade = MakeCheckBox(scene_, "Blockade",
                          QCoreApplication::translate("EditionLook", edition.blockadeCaption),
                          QRect(0, 0, edition.blockadeCaptionWidth, 17));
  // The caption's width in the edition's design font; wider where this font needs
  // it, so the whole caption shows.
  Blockade->resize(std::max(edition.blockadeCaptionWidth, Blockade->sizeHint().width()), 17);
  Blockade->setChecked(true);
  // Over the black scene the check box keeps the panel's colour.
  Blockade->setAutoFillBackground(true);
}

void TMainForm::BuildPan(QWidget* client) {
  auto* pan = new BottomPanel(client);
  Pan = pan;
  Pan->setObjectName(QStringLiteral("Pan"));
  Pan->resize(kStartWidth, kPanHeight);
  Pan->setFrameShape(QFrame::Panel);
  Pan->setFrameShadow(QFrame::Raised);
  Pan->setAutoFillBackground(true);

  FName = MakeEdit(Pan, "FName", tr("File Name"), QRect(0, 169, 425, 21));
  StyleNameField(FName);
  pan->nameField = FName;

  PageControl = new QTabWidget(Pan);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(2, 8, 420, 161);
  pan->pages = PageControl;
  BuildListingPages();

  Taoscope = new QRadioButton(tr("Taoscope"), Pan);
  Taoscope->setObjectName(QStringLiteral("Taoscope"));
  Gravoscope = new QRadioButton(tr("Gravoscope"), Pan);
  Gravoscope->setObjectName(QStringLiteral("Gravoscope"));
  Gravoscope->setChecked(true);
  StyleScopeButton(Taoscope);
  StyleScopeButton(Gravoscope);
  PlaceScopeButtons();

  Panel1 = new QFrame(Pan);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  pan->rightPanel = Panel1;
  pan->layOutLeft = guard_.Wrap([this] { LayOutPanLeft(); });
  Panel1->setGeometry(kStartWidth - kPanel1Width, 0, kPanel1Width, kPanHeight);
  BuildParameterPanel();
  BuildRunControls();
  BuildRotationPad();
}

void TMainForm::PlaceScopeButtons() {
  auto* pan = static_cast<BottomPanel*>(Pan);
  pan->taoscope = Taoscope;
  pan->gravoscope = Gravoscope;
  pan->LayOut();
  setMinimumWidth(pan->NarrowestWidth());
}

void TMainForm::BuildListingPages() {
  TabSheet1 = new QWidget();
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget();
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl->addTab(TabSheet1, tr("Listing"));
  PageControl->addTab(TabSheet2, tr("Commentary"));

  listing_ = new ListingModel(this);
  DaonsTable = new QTableView(TabSheet1);
  DaonsTable->setObjectName(QStringLiteral("DaonsTable"));
  DaonsTable->setModel(listing_);
  DaonsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab and Shift+Tab leave the grid; the arrows move within it.
  DaonsTable->setTabKeyNavigation(false);
  // Every cell on one line; a number too wide for its column is shortened
  // without changing its magnitude, the whole value shows as a tooltip.
  DaonsTable->setWordWrap(false);
  DaonsTable->setItemDelegate(new FittingCellDelegate(state_.decimalSeparator, DaonsTable));
  DaonsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  DaonsTable->setCornerButtonEnabled(false);
  DaonsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DaonsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DaonsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DaonsTable->verticalHeader()->setMinimumSectionSize(kListingRowHeight);
  DaonsTable->verticalHeader()->setDefaultSectionSize(kListingRowHeight);
  DaonsTable->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  DaonsTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  DaonsTable->horizontalHeader()->setHighlightSections(false);
  DaonsTable->verticalHeader()->setHighlightSections(false);
  DaonsTable->setGeometry(0, 0, 413, 132);

  Comment = new QPlainTextEdit(TabSheet2);
  Comment->setObjectName(QStringLiteral("Comment"));
  Comment->setPlainText(tr("No Comment"));
  // Tab leaves the memo for the next control; Enter makes a new line.
  Comment->setTabChangesFocus(true);
  Comment->setGeometry(0, 0, 418, 132);
}

void TMainForm::BuildParameterPanel() {
  // Three columns, one per group: the group label, then its parameters in
  // the order of kDocumentValues, each with its start text.
  QLineEdit** groupLabels[3] = {&Edit1, &Edit2, &Edit3};
  const char* groupNames[3] = {"Edit1", "Edit2", "Edit3"};
  const char* groupTexts[3] = {" 0-:-20", "21-:-40", "41-:-60"};
  const char* groupCaptions[3] = {QT_TR_NOOP("for PE,E"), QT_TR_NOOP("for PES1"), QT_TR_NOOP("PES2")};
  for (int g = 0; g < 3; ++g) {
    const int x0 = 2 + g * 60;
    const QColor colour = GroupColour(g + 1);
    *groupLabels[g] = MakeEdit(Panel1, groupNames[g], QString::fromLatin1(groupTexts[g]),
                               QRect(x0, 2, 58, 18));
    Colourise(*groupLabels[g], colour);
    int row = 0;
    for (const DocumentValue& value : kDocumentValues) {
      if (value.group != g + 1) continue;
      const int y = 22 + row++ * 19;
      MakeLabel(Panel1, QString::fromLatin1(value.name), QRect(x0, y, 16, 18));
      QLineEdit* field =
          MakeEdit(Panel1, value.fieldName, QString::fromLatin1(value.windowText), QRect(x0 + 16, y, 42, 18));
      Colourise(field, colour);
    }
    MakeLabel(Panel1, tr(groupCaptions[g]), QRect(x0, 99, 58, 14));
  }

  DtLabel = MakeLabel(Panel1, QStringLiteral("dt ="), QRect(2, 115, 26, 18), "DtLabel");
  const DocumentValue& dt = kDocumentValues[0];
  EditDT = MakeEdit(Panel1, dt.fieldName, QString::fromLatin1(dt.windowText), QRect(28, 115, 64, 18));
  NumericKeyFilter::Attach(EditDT);

  CheckBox1 = MakeCheckBox(Panel1, "CheckBox1", tr("PE, E-out"), QRect(2, 135, 92, 17));
  CheckBox2 = MakeCheckBox(Panel1, "CheckBox2", tr("PES1-out"), QRect(96, 135, 86, 17));
  CheckBox3 = MakeCheckBox(Panel1, "CheckBox3", tr("PES2-out"), QRect(2, 153, 92, 17));
  CheckBox4 =
      MakeCheckBox(Panel1, "CheckBox4", tr("\"v\"-PE or E"), QRect(96, 153, 86, 17));

  if (RulesOf(state_.edition).hasCool) {
    Cool = MakeCheckBox(Panel1, "Cool", tr("Cool"), QRect(96, 115, 60, 18));
    Cool->setAutoFillBackground(true);
    // Black on aqua under any palette.
    Cool->setStyleSheet(QStringLiteral("QCheckBox { background-color: rgb(0, 255, 255); color: black; }"));
  }
  ShowList = MakeCheckBox(Panel1, "ShowList", tr("Show Listing"), QRect(2, 172, 100, 17));
  ShowList->setChecked(true);
}

void TMainForm::BuildRunControls() {
  Go = new QPushButton(tr("Go"), Panel1);
  Go->setObjectName(QStringLiteral("Go"));
  Go->setGeometry(186, 2, 80, 26);
  // A click takes the focus, so a field left for Go takes its exit first.
  Go->setFocusPolicy(Qt::StrongFocus);
  Go->setEnabled(false);

  ShapeLime = new Lamp(QColor(0, 255, 0), Panel1);
  ShapeLime->setObjectName(QStringLiteral("ShapeLime"));
  ShapeLime->setGeometry(204, 31, 14, 14);
  ShapeRed = new Lamp(QColor(128, 0, 0), Panel1);
  ShapeRed->setObjectName(QStringLiteral("ShapeRed"));
  ShapeRed->setGeometry(236, 31, 14, 14);
  SetIdleLook();

  TrackBar = new QSlider(Qt::Horizontal, Panel1);
  TrackBar->setObjectName(QStringLiteral("TrackBar"));
  TrackBar->setRange(0, 10);
  TrackBar->setValue(5);
  TrackBar->setPageStep(1);
  TrackBar->setTickPosition(QSlider::TicksBelow);
  TrackBar->setToolTip(tr("Amplitude"));
  TrackBar->setGeometry(186, 47, 80, 24);

  QFont bold = font();
  bold.setBold(true);
  TimeLabel = MakeLabel(Panel1, tr("Time:"), QRect(186, 150, 36, 17), "TimeLabel");
  TimeLabel->setFont(bold);
  LTime = MakeLabel(Panel1, QStringLiteral("0"), QRect(222, 150, 46, 17), "LTime");
  LTime->setFont(bold);
}

void TMainForm::BuildRotationPad() {
  struct PadButton {
    QToolButton** button;
    const char* name;
    const char* glyph;
    int row, column, span;
  };
  const PadButton pad[] = {
      {&DaoBack, "DaoBack", kGlyphBack, 0, 0, 2},
      {&DaoTeta, "DaoTeta", kGlyphUp, 0, 2, 1},
      {&DaoPsi, "DaoPsi", kGlyphUpLeft, 0, 3, 1},
      {&DaoPhi, "DaoPhi", kGlyphLeft, 1, 0, 1},
      {&DaoStop, "DaoStop", "", 1, 1, 2},
      {&DaoPhi1, "DaoPhi1", kGlyphRight, 1, 3, 1},
      {&DaoForvard, "DaoForvard", kGlyphForward, 2, 0, 2},
      {&DaoTeta1, "DaoTeta1", kGlyphDown, 2, 2, 1},
      {&DaoPsi1, "DaoPsi1", kGlyphDownLeft, 2, 3, 1},
  };
  constexpr int kCell = 20, kRow = 24, kLeft = 186, kTop = 73;
  for (const PadButton& b : pad) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromUtf8(b.glyph));
    // Speed buttons take no keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setGeometry(kLeft + b.column * kCell, kTop + b.row * kRow, b.span * kCell, kRow);
    button->setFont(PadFont());
    *b.button = button;
  }
  // The stop button sits between the left and right arrows; the middle row's
  // arrows are a cell wide, so the stop button spans the two middle cells.
}

void TMainForm::ConnectControls() {
  auto on = [this](auto* sender, auto signal, void (TMainForm::*handler)()) {
    connect(sender, signal, this, guard_.Wrap([this, handler] { (this->*handler)(); }));
  };
  on(Go, &QPushButton::clicked, &TMainForm::GoClick);
  on(DaoBack, &QToolButton::clicked, &TMainForm::DaoBackClick);
  on(DaoStop, &QToolButton::clicked, &TMainForm::DaoStopClick);
  on(DaoForvard, &QToolButton::clicked, &TMainForm::DaoForvardClick);
  // The six rotation buttons: each turns one rotation once, one way.
  const struct {
    QToolButton* button;
    Rotation rotation;
    int sign;
  } turns[] = {{DaoTeta, Rotation::Theta, -1}, {DaoTeta1, Rotation::Theta, +1},
               {DaoPsi, Rotation::Psi, -1},     {DaoPsi1, Rotation::Psi, +1},
               {DaoPhi, Rotation::Phi, +1},     {DaoPhi1, Rotation::Phi, -1}};
  for (const auto& turn : turns)
    connect(turn.button, &QToolButton::clicked, this,
            guard_.Wrap([this, rotation = turn.rotation, sign = turn.sign] { TurnOnce(rotation, sign); }));
  on(Timer, &QTimer::timeout, &TMainForm::TimerTimer);
  on(Comment, &QPlainTextEdit::textChanged, &TMainForm::CommentChange);
  connect(TrackBar, &QSlider::valueChanged, this,
          guard_.Wrap([this](int position) { TrackBarChange(position); }));
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             guard_.Wrap([this](QWidget* old, QWidget* now) { FocusChanged(old, now); }));
  scene_->OnMouseDown(guard_.Wrap(
      [this](Qt::MouseButton button, int x, int y) { FormMouseDown(button, x, y); }));
  scene_->OnMouseUp(
      guard_.Wrap([this](Qt::MouseButton button, int x, int y) { FormMouseUp(button, x, y); }));

  // Double clicks: the time label, and anywhere on the listing grid.
  LTime->installEventFilter(this);
  DaonsTable->viewport()->installEventFilter(this);
  DaonsTable->horizontalHeader()->viewport()->installEventFilter(this);
  DaonsTable->verticalHeader()->viewport()->installEventFilter(this);
  DaonsTable->installEventFilter(this);
  for (QAbstractButton* corner : DaonsTable->findChildren<QAbstractButton*>()) corner->installEventFilter(this);
  // Window shortcuts win over a focused control's own use of the key.
  qApp->installEventFilter(this);
}

void TMainForm::FormCreate() {
  ViewState& view = state_.view;
  guard_.Run([&] {
    ApplyCentreRule(view, OuterWidth(), PanelTop());
    StartView(view);
    state_.PictureMode = true;
    state_.taons.TaonCount = kMaxTaons;
    state_.FigureKind = kSpiralFigure;
  });
  // A strict failure of the load is shown; start-up still completes, so the
  // window is usable. A document named on the command line that cannot be
  // opened, or is not opened anyway, leaves the window as the load of the
  // last document would.
  bool opened = false;
  if (!documentToOpen_.empty()) guard_.Run([&] { opened = OpenStartDocument(documentToOpen_); });
  if (!opened) guard_.Run([&] { LoadStartDocument(); });
  SetStartSteps(view);
  guard_.Run([&] {
    FillListing();
    FillParameterFields();
  });
  state_.taons.Stopped = true;
  Timer->start();
}

}  // namespace velmora
