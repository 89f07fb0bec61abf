/*
 * Chooses the Polish help file; the environment variable is read only if the edition allows it and
 * Taoscope is checked, and an empty value counts as unset.
 */
#include "app/gui/HelpFiles.h"

#include <QtGlobal>

#include "appkit/EditionLook.h"

namespace velmora {

QString PolishHelpFile(Edition edition, bool taoscopeChecked) {
  if (LookOf(edition).hasTaoscopePolishHelp && taoscopeChecked) {
    const QString chosen = qEnvironmentVariable(kTaoscopePolishHelpVariable);
    if (!chosen.isEmpty()) return chosen;
  }
  return QString::fromLatin1(kPolishHelpFile);
}

}  // namespace velmora
