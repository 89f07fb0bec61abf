/*
 * Asks for a film's steps, rate and file in a modal dialog, and shows the export's progress in a
 * box that can cancel it. QtFilmDialogs puts both behind the FilmDialogs interface: AskFilm runs a
 * FilmDialog and hands back its Request, StartProgress makes the box that Advance moves on. Step
 * numbers are 64-bit in a FilmRequest but int in the spin boxes, so they are cut to int on the way
 * in.
 */
#include "app/runfiles/FilmDialog.h"

#include <algorithm>
#include <limits>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

#include "appkit/Dialogs.h"

namespace velmora {

namespace {

constexpr int kMostFps = 120;
// The texts are only marked for translation here, in the context "QtDialogs", not this dialog's
// own.
constexpr ExportKind kFilmKind{QT_TRANSLATE_NOOP("QtDialogs", "Export Video"),
                               QT_TRANSLATE_NOOP("QtDialogs", "Films (*.mp4 *.webm *.gif)"), "mp4"};

// The spin boxes hold int; steps past its range are cut to it.
int ToInt(std::int64_t n) {
  // For example, step 3,000,000,000 becomes 2,147,483,647 where int has 32 bits; a plain cast
  // would give an unrelated number.
  return static_cast<int>(
      std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class QtFilmProgress : public FilmProgress {
 public:
  QtFilmProgress(QWidget* parent, int frames)
      : box_(FilmDialog::tr("Exporting the video\u2026"), FilmDialog::tr("Cancel"), 0, frames, parent) {
    box_.setWindowTitle(FilmDialog::tr("Export Video"));
    box_.setObjectName(QStringLiteral("FilmProgress"));
    box_.setAccessibleName(FilmDialog::tr("Video export progress"));
    box_.setWindowModality(Qt::WindowModal);
    // Without this Qt holds the box back for some seconds, and for a short export might not show
    // it.
    box_.setMinimumDuration(0);
    box_.setValue(0);
  }
  bool Advance(int done) override {
    // For a modal box setValue also handles waiting events. That is how a click on Cancel gets
    // through while the export keeps the thread busy, and why wasCanceled is asked after it.
    box_.setValue(done);
    return !box_.wasCanceled();
  }

 private:
  QProgressDialog box_;
};

class QtFilmDialogs : public FilmDialogs {
 public:
  explicit QtFilmDialogs(Dialogs& dialogs) : dialogs_(dialogs) {}
  std::optional<FilmRequest> AskFilm(QWidget* parent, const FilmRequest& preset, std::int64_t firstRecorded,
                                     std::int64_t lastRecorded) override {
    FilmDialog dialog(parent, dialogs_, preset, firstRecorded, lastRecorded);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Request();
  }
  std::unique_ptr<FilmProgress> StartProgress(QWidget* parent, int frames) override {
    return std::make_unique<QtFilmProgress>(parent, frames);
  }

 private:
  Dialogs& dialogs_;
};

}  // namespace

std::vector<std::int64_t> FilmRequest::Steps() const {
  std::vector<std::int64_t> steps;
  // A spacing of 0 or less would never bring the loop past last.
  if (every < 1) return steps;
  // Steps 10 to 20 with every = 4 give 10, 14, 18: last is filmed only when the spacing lands on
  // it.
  for (std::int64_t step = first; step <= last; step += every) steps.push_back(step);
  return steps;
}

std::unique_ptr<FilmDialogs> MakeQtFilmDialogs(Dialogs& dialogs) { return std::make_unique<QtFilmDialogs>(dialogs); }

FilmDialog::FilmDialog(QWidget* parent, Dialogs& dialogs, const FilmRequest& preset, std::int64_t firstRecorded,
                       std::int64_t lastRecorded)
    : QDialog(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("FilmDialog"));
  setWindowTitle(tr("Export Video"));
  // Must come before the AddNumber calls, which add their rows to the dialog's layout.
  auto* form = new QFormLayout(this);
  first_ = AddNumber("FilmFirst", QT_TR_NOOP("&First step:"), firstRecorded, lastRecorded, preset.first);
  last_ = AddNumber("FilmLast", QT_TR_NOOP("&Last step:"), firstRecorded, lastRecorded, preset.last);
  every_ = AddNumber("FilmEvery", QT_TR_NOOP("A frame &every (steps):"), 1, std::numeric_limits<int>::max(),
                     preset.every);
  fps_ = AddNumber("FilmFps", QT_TR_NOOP("Frames a &second:"), 1, kMostFps, preset.fps);
  // Typed text is taken as it stands; FilmExport checks the name and its ending later.
  path_ = new QLineEdit(PathToQString(preset.path), this);
  path_->setObjectName(QStringLiteral("FilmPath"));
  path_->setAccessibleName(tr("Film file"));
  auto* browse = new QPushButton(tr("&Browse\u2026"), this);
  browse->setObjectName(QStringLiteral("FilmBrowse"));
  browse->setAccessibleName(tr("Choose the film file"));
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
  auto* file = new QHBoxLayout;
  file->addWidget(path_);
  file->addWidget(browse);
  form->addRow(tr("Film (.mp4, .webm, .gif):"), file);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

// Adds one labelled number row. `label` comes untranslated, marked with QT_TR_NOOP, and is
// translated here; `name` is the object name the box can be found by.
QSpinBox* FilmDialog::AddNumber(const char* name, const char* label, std::int64_t low, std::int64_t high,
                                std::int64_t value) {
  auto* box = new QSpinBox(this);
  box->setObjectName(QString::fromLatin1(name));
  // The range goes first because setValue cuts to it: under a spin box's default of 0 to 99, step
  // 500 would become 99.
  box->setRange(ToInt(low), ToInt(high));
  box->setValue(ToInt(value));
  QString text = tr(label);
  // The accessible name is the label without its shortcut mark and colon: "&First step:" is read
  // as "First step".
  box->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  static_cast<QFormLayout*>(layout())->addRow(text, box);
  return box;
}

void FilmDialog::Browse() {
  // When the file box is cancelled the path typed so far stays.
  if (const auto chosen = dialogs_.AskExportPath(this, PathFromQString(path_->text()), kFilmKind))
    path_->setText(PathToQString(*chosen));
}

// Reads the fields as they are. First may be greater than last here: Steps() is then empty and
// FilmExport refuses the request.
FilmRequest FilmDialog::Request() const {
  FilmRequest request;
  request.first = first_->value();
  request.last = last_->value();
  request.every = every_->value();
  request.fps = fps_->value();
  request.path = PathFromQString(path_->text());
  return request;
}

}  // namespace velmora
