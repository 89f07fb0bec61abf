#include "appkit/ErrorGuard.h"

#include <cstring>
#include <exception>

#include <QCoreApplication>
#include <QString>

#include "appkit/Dialogs.h"
#include "documents/IoError.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// The core's fixed messages, shown in the interface's language; a message
// that carries a value (a number or a name) is shown as the core made it.
constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("CoreMessages", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("CoreMessages", "Floating point overflow"),
    QT_TRANSLATE_NOOP("CoreMessages", "File not found"),
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid filename"),
    QT_TRANSLATE_NOOP("CoreMessages", "Too many open files"),
    QT_TRANSLATE_NOOP("CoreMessages", "File access denied"),
    QT_TRANSLATE_NOOP("CoreMessages", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("CoreMessages", "Disk full"),
    QT_TRANSLATE_NOOP("CoreMessages", "Invalid numeric input"),
    QT_TRANSLATE_NOOP("CoreMessages", "not an HDF5 file"),
    QT_TRANSLATE_NOOP("CoreMessages", "an HDF5 file, but no run file of Velmora"),
    QT_TRANSLATE_NOOP("CoreMessages", "the run's steps do not recompute: the file is damaged"),
};

QString ShownMessage(const char* what) {
  for (const char* known : kCoreMessages)
    if (std::strcmp(known, what) == 0) return QCoreApplication::translate("CoreMessages", what);
  return QString::fromUtf8(what);
}

}  // namespace

QString FileErrorText(const IoError& error) {
  QString text = ShownMessage(error.what());
  if (!error.Path().empty()) text += QLatin1Char('\n') + PathToQString(error.Path());
  return text;
}

namespace {

// Error boxes showing now, in the whole program: a box's own event loop
// runs paints and timers, whose faults belong to the action the box is
// already telling about.
int boxesShowing = 0;

struct ShowingBox {
  ShowingBox() { ++boxesShowing; }
  ~ShowingBox() { --boxesShowing; }
  ShowingBox(const ShowingBox&) = delete;
  ShowingBox& operator=(const ShowingBox&) = delete;
};

}  // namespace

bool ErrorGuard::BoxShowing() { return boxesShowing > 0; }

void ErrorGuard::Report(const QString& message) const {
  if (BoxShowing()) return;
  const ShowingBox showing;
  dialogs_->ShowError(parent_, message);
}

bool ErrorGuard::Run(const std::function<void()>& handler) const {
  // Flags left standing by earlier code must not be taken for a fault of
  // this handler.
  x87::ClearFlags();
  QString message;
  try {
    handler();
    return true;
  } catch (const IoError& error) {
    message = FileErrorText(error);
  } catch (const std::exception& error) {
    // FloatingPointFault, ConversionError and IoError all carry their exact
    // message; anything else is shown the same way rather than let through.
    message = ShownMessage(error.what());
  } catch (...) {
    message = QCoreApplication::translate("ErrorGuard", "Unexpected error");
  }
  x87::ClearFlags();
  Report(message);
  return false;
}

}  // namespace velmora
