#include "appkit/ErrorGuard.h"

#include <exception>

#include <QString>

#include "appkit/Dialogs.h"
#include "simulation/X87.h"

namespace velmora {

bool ErrorGuard::Run(const std::function<void()>& handler) const {
  // Flags left standing by earlier code must not be taken for a fault of
  // this handler.
  x87::ClearFlags();
  QString message;
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    // FloatingPointFault, ConversionError and IoError all carry their exact
    // message; anything else is shown the same way rather than let through.
    message = QString::fromUtf8(error.what());
  } catch (...) {
    message = QStringLiteral("Unexpected error");
  }
  x87::ClearFlags();
  dialogs_->ShowError(parent_, message);
  return false;
}

}  // namespace velmora
