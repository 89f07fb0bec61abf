#include "appkit/ErrorGuard.h"

#include <exception>

#include <QString>

#include "appkit/Dialogs.h"
#include "documents/IoError.h"
#include "simulation/X87.h"

namespace velmora {

QString FileErrorText(const IoError& error) {
  QString text = QString::fromUtf8(error.what());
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
    message = QString::fromUtf8(error.what());
  } catch (...) {
    message = QStringLiteral("Unexpected error");
  }
  x87::ClearFlags();
  Report(message);
  return false;
}

}  // namespace velmora
