// The controls of TEditDlg and where they stand, on a page of 763 x 449:
// Image1 at the left edge, the parameter and taon fields in the middle, the
// grid at the top right and the four calculators below it. The page grows
// with a larger font so no caption clips, and it scrolls where the screen
// has less room than the page: the dialog opens at the page's size where it
// fits, else at the largest size that fits.

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "appkit/AppState.h"
#include "appkit/FontFit.h"
#include "appkit/NumericKeyFilter.h"
#include "appkit/WindowLook.h"
#include "appkit/WindowPlacement.h"
#include "editor/DaonsGrid.h"
#include "editor/ForceChart.h"
#include "editor/TEditDlg.h"
#include "simulation/DocumentValues.h"
#include "view/widgets/FittingCellDelegate.h"

namespace velmora {

namespace {

constexpr int kMiddle = 224;  // left edge of the middle column
constexpr int kRight = 432;   // left edge of the grid and the calculators
constexpr int kFieldHeight = 22;

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

void MakeBold(QWidget* w) {
  QFont font = w->font();
  font.setBold(true);
  w->setFont(font);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QColor& background = QColor()) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  if (background.isValid()) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
  }
  return edit;
}

// A labelled field: the label left of the field.
QLineEdit* MakeLabelledEdit(QWidget* parent, const char* name, const QString& label,
                            const QString& text, int x, int y, int labelWidth, int fieldWidth,
                            const QColor& background = QColor()) {
  MakeLabel(parent, label, QRect(x, y, labelWidth, kFieldHeight));
  QLineEdit* edit = MakeEdit(parent, name, text, QRect(x + labelWidth, y, fieldWidth, kFieldHeight),
                             background);
  // Named after its label: "dt=" reads as "dt".
  edit->setAccessibleName(QString(label).remove(QLatin1Char('=')).trimmed());
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        QStyle::StandardPixmap glyph = QStyle::SP_CustomBase) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  if (glyph != QStyle::SP_CustomBase) button->setIcon(parent->style()->standardIcon(glyph));
  return button;
}

// Moves the dialog's controls onto one page that a scroll area shows, and
// gives the dialog a fixed size: the page's, where the screen has room.
void PutOnScrollingPage(QDialog* dialog) {
  auto* page = new QWidget;
  page->setObjectName("EditorPage");
  for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->setParent(page);
  page->setFixedSize(TEditDlg::kClientWidth, TEditDlg::kClientHeight);
  const QSize pageSize = GrowForFont(page);

  auto* scroller = new QScrollArea(dialog);
  scroller->setObjectName("EditorScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  // The page's own controls take the focus, in their order: the dt field
  // first when the dialog opens, as without the scroll area.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidget(page);
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scroller);
  // A fixed size, the page's where the screen has room for it.
  dialog->setFixedSize(pageSize);
  new WindowPlacer(dialog, pageSize, WindowPlacer::Measure::Client, WindowPlacer::When::EveryShow);
}

}  // namespace

void TEditDlg::BuildControls() {
  setWindowTitle(tr(" Editing of gravon's or taon's values"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  Image1 = new ForceChart(state_.decimalSeparator, this);
  Image1->setObjectName("Image1");
  Image1->setToolTip(
      tr("The pair force against the distance r for the parameters in the fields.\n"
         "A grey legend: the fields give no curve now, so the last good curves stay."));
  Image1->move(0, 0);
  Image1->setAccessibleName(tr("Force chart"));
  Image1->setAccessibleDescription(Image1->toolTip());

  BuildParameterFields();
  BuildTaonFields();
  DaonsTable = new DaonsGrid(this);
  DaonsTable->setObjectName("DaonsTable");
  DaonsTable->setGeometry(kRight, 6, 326, 196);
  DaonsTable->setAccessibleName(tr("Taons"));
  DaonsTable->setAccessibleDescription(
      tr("The taons' coordinates or velocities; a click chooses the taon to edit"));
  DaonsTable->setItemDelegate(new FittingCellDelegate(state_.decimalSeparator, DaonsTable));
  BuildCalculators();
  BuildButtons();
  PutOnScrollingPage(this);
}

void TEditDlg::BuildParameterFields() {
  const int x2 = kMiddle + 104;  // second field of a row
  const DocumentValue& dt = kDocumentValues[0];
  MakeLabelledEdit(this, dt.fieldName, "dt=", dt.editorText, kMiddle, 6, 24, 80);

  struct Group {
    const char* caption;
    const char* rangeName;
    const char* range;
    int top;
  };
  const char* rangeNames[] = {QT_TR_NOOP("Group 1, taons 1 to 20"), QT_TR_NOOP("Group 2, taons 21 to 40"),
                              QT_TR_NOOP("Group 3, taons 41 to 60")};
  const Group groups[] = {{QT_TR_NOOP("for PE"), "Edit1", "  0  -:- 20", 34},
                          {QT_TR_NOOP("for PES1"), "Edit2", "21 -:- 40", 84},
                          {QT_TR_NOOP("for PES2"), "Edit3", "41 -:- 60", 156}};
  QLineEdit** ranges[] = {&Edit1, &Edit2, &Edit3};
  for (int g = 0; g < 3; ++g) {
    MakeLabel(this, tr(groups[g].caption), QRect(kMiddle, groups[g].top, 100, 18));
    *ranges[g] = MakeEdit(this, groups[g].rangeName, groups[g].range,
                          QRect(x2 + 20, groups[g].top - 1, 80, 20), GroupColour(g + 1));
    (*ranges[g])->setAccessibleName(tr(rangeNames[g]));
  }

  // Each group's parameters below its caption, two to a row, in the order
  // of kDocumentValues.
  int placed[4] = {};
  for (const DocumentValue& value : kDocumentValues) {
    if (value.group == 0) continue;
    const int k = placed[value.group]++;
    const int x = k % 2 == 0 ? kMiddle : x2;
    const int y = groups[value.group - 1].top + 20 + k / 2 * 24;
    MakeLabelledEdit(this, value.fieldName, value.name, value.editorText, x, y, 22, 78,
                     GroupColour(value.group));
  }
}

void TEditDlg::BuildTaonFields() {
  MakeLabel(this, tr("Gravon or Taon"), QRect(kMiddle, 232, 100, 18));
  NumberOfTaon = MakeLabel(this, "1", QRect(kMiddle + 104, 232, 60, 18));
  NumberOfTaon->setObjectName("NumberOfTaon");
  MakeBold(NumberOfTaon);

  MakeLabel(this, tr("Coordinats"), QRect(kMiddle, 254, 96, 18));
  MakeLabel(this, tr("VeloCity"), QRect(kMiddle + 102, 254, 100, 18));
  const int vx = kMiddle + 102;
  EditX = MakeLabelledEdit(this, "EditX", "X=", "0", kMiddle, 274, 22, 74);
  EditV = MakeLabelledEdit(this, "EditV", "u(x)=", "0", vx, 274, 34, 68);
  EditY = MakeLabelledEdit(this, "EditY", "Y=", "0", kMiddle, 298, 22, 74);
  EditU = MakeLabelledEdit(this, "EditU", "u(y)=", "0", vx, 298, 34, 68);
  EditZ = MakeLabelledEdit(this, "EditZ", "Z=", "0", kMiddle, 322, 22, 74);
  EditW = MakeLabelledEdit(this, "EditW", "u(z)=", "0", vx, 322, 34, 68);

  DaoTrue = new QCheckBox(tr("There is Gravon or Taon"), this);
  DaoTrue->setObjectName("DaoTrue");
  DaoTrue->setGeometry(kMiddle, 350, 204, 20);

  // Only dt, the group 1 parameters and the taon's fields take the numeric
  // key filter; the group 2 and 3 parameters and every other field accept
  // any text.
  for (const DocumentValue& value : kDocumentValues)
    if (value.group <= 1) NumericKeyFilter::Attach(ValueField(this, value.fieldName));
  for (QLineEdit* f : {EditX, EditY, EditZ, EditV, EditU, EditW}) NumericKeyFilter::Attach(f);
}

void TEditDlg::BuildButtons() {
  Submit = MakeButton(this, "Submit", tr("&Yes"), QRect(kMiddle, 376, 98, 26),
                      QStyle::SP_DialogApplyButton);
  Saveas = MakeButton(this, "Saveas", tr("Save As"), QRect(kMiddle + 104, 376, 98, 26));
  OKBtn = MakeButton(this, "OKBtn", tr("OK"), QRect(560, 414, 96, 28), QStyle::SP_DialogOkButton);
  CancelBtn = MakeButton(this, "CancelBtn", tr("Cancel"), QRect(662, 414, 96, 28),
                         QStyle::SP_DialogCancelButton);
  // Enter stores the taon: the frequent, harmless action. OK opens a save
  // dialog and closes, so it takes a click (or the focus) instead.
  Submit->setDefault(true);

  auto* fileLabel = MakeLabel(this, tr("FileName"), QRect(4, 392, 120, 18));
  fileLabel->setObjectName("FileNameLabel");
  MakeBold(fileLabel);
  ShowOnDesignedFace(fileLabel, QColor(kCaptionBlue));
  EditFileName = MakeEdit(this, "EditFileName", "EditFileName", QRect(4, 412, 424, kFieldHeight));
  EditFileName->setAccessibleName(tr("File name"));
}

void TEditDlg::BuildCalculators() {
  auto* serial = MakeLabel(
      this, tr("S e r i a l   n u m b e r   o f   g r a v o n s   o r   t a o n s"),
      QRect(kRight, 205, 326, 18));
  serial->setObjectName("SerialNumberLine");
  MakeBold(serial);
  // The spaced-out caption is wide; the font shrinks until it fits above
  // the two calculator columns.
  QFont font = serial->font();
  while (font.pointSizeF() > 5 &&
         QFontMetrics(font).horizontalAdvance(serial->text()) > serial->width()) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  serial->setFont(font);
  const QPoint origins[] = {{kRight, 224}, {kRight, 324}, {kRight + 165, 224}, {kRight + 165, 324}};
  for (int k = 1; k <= 4; ++k) {
    const int x = origins[k - 1].x();
    const int y = origins[k - 1].y();
    const QString n = QString::number(k);
    DistanceCalculator& c = calculators_[k - 1];
    MakeLabel(this, tr("Calculation of distance %1").arg(n), QRect(x, y, 161, 16));
    MakeLabel(this, tr("Result %1").arg(n), QRect(x + 56, y + 16, 105, 16));
    c.Part1 = MakeEdit(this, qPrintable("EditCal" + n + "Part1"), "0", QRect(x, y + 32, 25, kFieldHeight));
    c.Part2 = MakeEdit(this, qPrintable("EditCal" + n + "Part2"), "0",
                       QRect(x + 28, y + 32, 25, kFieldHeight));
    c.Result = MakeEdit(this, qPrintable("EditResult" + n), "0", QRect(x + 56, y + 32, 105, kFieldHeight));
    c.Part1->setAccessibleName(tr("Distance %1, first taon").arg(n));
    c.Part2->setAccessibleName(tr("Distance %1, second taon").arg(n));
    c.Result->setAccessibleName(tr("Result %1").arg(n));
    c.Calculate = MakeButton(this, qPrintable("Calculate" + n), tr("Calculate %1").arg(n),
                             QRect(x, y + 58, 78, 24));
    c.Reset = MakeButton(this, qPrintable("Reset" + n), tr("Reset %1").arg(n), QRect(x + 83, y + 58, 78, 24));
  }
  for (int column = 0; column < 2; ++column) {
    auto* stars = MakeLabel(this, QString(24, '*'), QRect(kRight + 165 * column, 306, 161, 16));
    stars->setObjectName(QString("Asterisks%1").arg(column + 1));
    MakeBold(stars);
    ShowOnDesignedFace(stars, QColor(kCaptionBlue));
  }
}

}  // namespace velmora
