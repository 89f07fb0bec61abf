/*
 * Picks one language from the system's list and installs up to two translators for it, the
 * program's own and Qt's. InstallTranslations gets a language name from ChooseTranslation, then
 * goes through the same folders again for that name's file. An empty name stands for English, and
 * then nothing is installed.
 */
#include "app/programs/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

constexpr const char* kPrefix = "velmora_";

// "uk-UA" -> "uk_UA", "uk_UA" -> "uk": the names a translation file may
// carry for a language, the most precise first.
QStringList FileLanguages(const QString& uiLanguage) {
  QString name = uiLanguage;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names{name};
  // Each turn cuts the last part off: "zh-Hant-TW" gives zh_Hant_TW, zh_Hant, zh.
  while (name.contains(QLatin1Char('_'))) {
    name.truncate(name.lastIndexOf(QLatin1Char('_')));
    names << name;
  }
  return names;
}

QString TranslationFile(const QString& language, const QString& folder) {
  return QDir(folder).filePath(QString::fromLatin1(kPrefix) + language + QStringLiteral(".qm"));
}

// The translators live as long as the program.
void Install(QCoreApplication& application, const QString& file) {
  // The application, as parent, deletes an installed translator; one whose file does not load is
  // dropped here without a message.
  auto* translator = new QTranslator(&application);
  if (translator->load(file))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

QStringList DefaultTranslationFolders() {
  QStringList folders;
  // applicationDirPath() needs the application object, so the folders can be asked for only once
  // it exists.
  const QDir programFolder(QCoreApplication::applicationDirPath());
  folders << programFolder.filePath(QStringLiteral("translations"));
#ifdef VELMORA_TRANSLATIONS_FROM_BINDIR
  folders << QDir::cleanPath(programFolder.filePath(QStringLiteral(VELMORA_TRANSLATIONS_FROM_BINDIR)));
#endif
  return folders;
}

QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& folders) {
  for (const QString& uiLanguage : uiLanguages) {
    // English is the interface's own language: no translation wins over it.
    if (QLocale(uiLanguage).language() == QLocale::English) return {};
    // Names go before folders: uk_UA in the last folder wins over uk in the first.
    for (const QString& language : FileLanguages(uiLanguage))
      for (const QString& folder : folders)
        if (QFileInfo(TranslationFile(language, folder)).isFile()) return language;
  }
  return {};
}

QString InstallTranslations(QCoreApplication& application, const QStringList& folders) {
  const QString language = ChooseTranslation(QLocale::system().uiLanguages(), folders);
  if (language.isEmpty()) return {};
  for (const QString& folder : folders) {
    const QString file = TranslationFile(language, folder);
    if (!QFileInfo(file).isFile()) continue;
    Install(application, file);
    break;
  }
  // Qt's own file may be absent: the interface is then translated without it.
  Install(application, QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                           .filePath(QStringLiteral("qtbase_") + language + QStringLiteral(".qm")));
  return language;
}

}  // namespace velmora
