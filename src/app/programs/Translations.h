#pragma once
// The interface's language: the first of the system's languages
// (QLocale::system().uiLanguages(), which honours LANGUAGE) that is English
// or has a translation; English when none has. Qt's own texts (the buttons
// of the message boxes, the file dialogs) follow in the same language where
// Qt's translations are installed.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace velmora {

// Where the translations are looked for: "translations" next to the
// executable (the build tree), then the data folder found from the
// executable's own folder, as for the help pages.
QStringList DefaultTranslationFolders();

// The language the interface takes from `uiLanguages`, in the system's
// order, given the translations found in `folders`: a name such as "uk",
// or an empty text for English.
QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& folders);

// Installs the chosen translation and Qt's own for it on `application`.
// Returns the language installed, empty for English.
QString InstallTranslations(QCoreApplication& application,
                            const QStringList& folders = DefaultTranslationFolders());

}  // namespace velmora
