// The interface in the system's language. Run once per language with
// LANGUAGE set (tests/app/CMakeLists.txt): the start-up's choice of the
// translation, then both editions' menus, run button, tabs, editor and
// accessible names in that language; a language without a translation
// leaves them English.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/programs/Translations.h"
#include "appkit/ErrorGuard.h"
#include "documents/IoError.h"
#include "editor/TEditDlg.h"

namespace velmora {

using test::AppFixture;

namespace {

// What the window shows in one language.
struct Shown {
  const char* language;  // as LANGUAGE names it
  const char* installed; // the translation chosen, empty for English
  QStringList menus;     // the menu bar's titles
  const char* newCommand, *exitCommand, *run, *listing, *zoomOut, *editorTitle, *fileNotFound;
  // A drawing fault naming its taon, and a number that did not convert.
  const char* drawingFault, *badNumber;
};

const Shown kShown[] = {
    {"uk", "uk", {"Файл", "Вигляд", "Довідка"}, "Створити", "Вихід", "Пуск", "Таблиця", "Зменшити",
     " Редагування значень гравона або таона", "Файл не знайдено",
     "Переповнення з рухомою комою\nТаон 3 у точці (1E30, 0, -1) неможливо намалювати.",
     "«1,2,3» не є правильним числом з рухомою комою"},
    {"ru", "ru", {"Файл", "Вид", "Справка"}, "Создать", "Выход", "Пуск", "Таблица", "Уменьшить",
     " Редактирование значений гравона или таона", "Файл не найден",
     "Переполнение с плавающей точкой\nТаон 3 в точке (1E30, 0, -1) невозможно нарисовать.",
     "«1,2,3» не является допустимым числом с плавающей точкой"},
    {"pl", "pl", {"Plik", "Widok", "Pomoc"}, "Nowy", "Zakończ", "Start", "Tabela", "Pomniejsz",
     " Edycja wartości grawonu lub taonu", "Nie znaleziono pliku",
     "Nadmiar zmiennoprzecinkowy\nTaonu 3 w punkcie (1E30, 0, -1) nie da się narysować.",
     "„1,2,3” nie jest poprawną liczbą zmiennoprzecinkową"},
    // No translation: English.
    {"de", "", {"File", "View", "Help"}, "New", "Exit", "Go", "Listing", "Zoom out",
     " Editing of gravon's or taon's values", "File not found",
     "Floating point overflow\nTaon 3 at (1E30, 0, -1) cannot be drawn.",
     "'1,2,3' is not a valid floating point value"},
    // English first wins over a later language that has a translation.
    {"en:ru", "", {"File", "View", "Help"}, "New", "Exit", "Go", "Listing", "Zoom out",
     " Editing of gravon's or taon's values", "File not found",
     "Floating point overflow\nTaon 3 at (1E30, 0, -1) cannot be drawn.",
     "'1,2,3' is not a valid floating point value"},
};

const Shown* ShownForThisRun() {
  const QString language = qEnvironmentVariable("LANGUAGE");
  for (const Shown& s : kShown)
    if (language == QString::fromUtf8(s.language)) return &s;
  return nullptr;
}

QStringList MenuTitles(TMainForm& form) {
  QStringList titles;
  for (QAction* a : form.menuBar()->actions()) titles << a->text();
  return titles;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  const Shown* shown_ = nullptr;

 private slots:
  void initTestCase() {
    shown_ = ShownForThisRun();
    QVERIFY2(shown_ != nullptr, "LANGUAGE names no language of this test");
    QCOMPARE(InstallTranslations(*qApp, {QStringLiteral(VELMORA_BUILT_TRANSLATIONS)}),
             QString::fromUtf8(shown_->installed));
  }

  void theWindowSpeaksTheLanguage_data() {
    QTest::addColumn<int>("edition");
    QTest::newRow("2010B") << int(Edition::Velmora2010B);
    QTest::newRow("2010") << int(Edition::Velmora2010);
  }
  void theWindowSpeaksTheLanguage() {
    QFETCH(int, edition);
    AppFixture app;
    TMainForm& form = app.Start(Edition(edition));
    QCOMPARE(MenuTitles(form), shown_->menus);
    QCOMPARE(app.Find<QAction>("New1")->text(), QString::fromUtf8(shown_->newCommand));
    QCOMPARE(app.Find<QAction>("Exit1")->text(), QString::fromUtf8(shown_->exitCommand));
    QCOMPARE(app.Find<QPushButton>("Go")->text(), QString::fromUtf8(shown_->run));
    QCOMPARE(app.Find<QTabWidget>("PageControl")->tabText(0), QString::fromUtf8(shown_->listing));
    QCOMPARE(app.Find<QWidget>("DaoBack")->accessibleName(), QString::fromUtf8(shown_->zoomOut));
    // The help menu keeps its three help commands and About.
    QCOMPARE(app.Find<QMenu>("Help0")->actions().size(), 4);
  }

  void theEditorSpeaksTheLanguage() {
    AppFixture app;
    app.Start();
    TEditDlg editor(app.form().MakeEditorContext(), app.StartFile());
    QCOMPARE(editor.windowTitle(), QString::fromUtf8(shown_->editorTitle));
  }

  // A fixed message of the core is shown in the language; Qt's own
  // buttons follow where Qt's translation is installed.
  void messagesAndQtsOwnTextsFollow() {
    QCOMPARE(FileErrorText(IoError(IoCode::FileNotFound)), QString::fromUtf8(shown_->fileNotFound));
    QCOMPARE(ShownCoreMessage("Floating point overflow\nTaon 3 at (1E30, 0, -1) cannot be drawn."),
             QString::fromUtf8(shown_->drawingFault));
    QCOMPARE(ShownCoreMessage("'1,2,3' is not a valid floating point value"), QString::fromUtf8(shown_->badNumber));
    // A text of no known shape is shown as it is.
    QCOMPARE(ShownCoreMessage("Taon cannot be drawn."), QStringLiteral("Taon cannot be drawn."));
    const QString qtBase = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                               .filePath(QStringLiteral("qtbase_%1.qm").arg(QString::fromUtf8(shown_->installed)));
    if (*shown_->installed == '\0' || !QFileInfo::exists(qtBase))
      QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    else
      QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
  }

  // The choice itself, from a folder holding one translation.
  void theFirstLanguageWithATranslationOrEnglishIsChosen_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("exact") << QStringList{"uk"} << "uk";
    QTest::newRow("with country") << QStringList{"uk-UA"} << "uk";
    QTest::newRow("second") << QStringList{"de-DE", "uk-UA"} << "uk";
    QTest::newRow("English first") << QStringList{"en-GB", "uk"} << "";
    QTest::newRow("none") << QStringList{"de", "fr"} << "";
    QTest::newRow("empty") << QStringList{} << "";
  }
  void theFirstLanguageWithATranslationOrEnglishIsChosen() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("velmora_uk.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(ChooseTranslation(uiLanguages, {QStringLiteral("/nonexistent"), folder.path()}), chosen);
  }
};

}  // namespace velmora

VELMORA_QTEST("LanguageTest", velmora::LanguageTest);
#include "LanguageTest.moc"
