#include "app/gui/HelpFiles.h"

#include <QtGlobal>

namespace velmora {

QString PolishHelpFile(Edition edition, bool taoscopeChecked) {
  if (edition == Edition::Velmora2010B && taoscopeChecked) {
    const QString chosen = qEnvironmentVariable(kTaoscopePolishHelpVariable);
    if (!chosen.isEmpty()) return chosen;
  }
  return QString::fromLatin1(kPolishHelpFile);
}

}  // namespace velmora
