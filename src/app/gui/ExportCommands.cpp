// File > Export Picture and Export Listing: the scene image as PNG and the
// listing as CSV, for use outside the program. The picture is the image
// already shown: a redraw would turn a spinning picture once more.

#include <QAction>
#include <QByteArray>
#include <QMenu>

#include <span>

#include "appkit/DialogStart.h"
#include "appkit/Dialogs.h"
#include "app/gui/MainForm.h"
#include "documents/SafeReplace.h"
#include "documents/TrajectoryCsv.h"
#include "view/qt/ImageEncoding.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

namespace {

constexpr ExportKind kPictureKind{QT_TRANSLATE_NOOP("QtDialogs", "Export Picture"),
                                  QT_TRANSLATE_NOOP("QtDialogs", "PNG pictures (*.png)"), "png"};
constexpr ExportKind kListingKind{QT_TRANSLATE_NOOP("QtDialogs", "Export Listing"),
                                  QT_TRANSLATE_NOOP("QtDialogs", "CSV files (*.csv)"), "csv"};

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  ReplaceFileSafely(path, std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void TMainForm::AddExportCommands(QMenu* menu) {
  ExportPicture1 = AddAction(menu, "ExportPicture1", "", QKeySequence(), &TMainForm::ExportPictureClick);
  ExportPicture1->setText(tr("Export Picture\u2026"));
  ExportListing1 = AddAction(menu, "ExportListing1", "", QKeySequence(), &TMainForm::ExportListingClick);
  ExportListing1->setText(tr("Export Listing\u2026"));
}

void TMainForm::ExportPictureClick() {
  const std::optional<std::string> path =
      dialogs_.AskExportPath(this, DialogStart(state_, lastPicturePath_), kPictureKind);
  if (!path) return;
  lastPicturePath_ = *path;
  scene_->FlushRepaint();  // a run holds the latest image back until the next frame
  // An image that cannot be encoded ends the command with its error box,
  // leaving no empty file.
  WriteBytes(*path, EncodeImage(sceneImage_, "PNG"));
}

// Every taon at the current step, absent ones with empty value fields.
void TMainForm::ExportListingClick() {
  const std::optional<std::string> path =
      dialogs_.AskExportPath(this, DialogStart(state_, lastListingPath_), kListingKind);
  if (!path) return;
  lastListingPath_ = *path;
  WriteBytes(*path, QByteArray::fromStdString(ListingCsv(state_.taons)));
}

}  // namespace velmora
