// The help commands with their file table, our help window, About, and the
// help pages we ship.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/gui/AboutBox.h"
#include "app/gui/AddedKeys.h"
#include "app/gui/HelpFiles.h"
#include "app/gui/HelpWindow.h"

namespace velmora {

using test::AppFixture;

// Triggers the help and About commands on a running form and also tests HelpWindow and
// PolishHelpFile directly. A command hands a .hlp name to the form's help window, which looks
// along its search path for the .html page of the same base name and shows either that page or a
// notice naming the missing file. Tests that expect a page therefore set the search path to the
// shipped pages before anything is shown. Edition and language choose the file, and an environment
// variable can replace the Polish one.
class HelpAboutTest : public QObject {
  Q_OBJECT

  // The help pages as shipped, from the source tree.
  static QStringList ShippedPages() { return {QStringLiteral(VELMORA_SOURCE_HELP_DIR)}; }

 private slots:
  // Qt Test calls this before each test function and each of its data rows, so a value set by one
  // test cannot change the Polish help file of another.
  void init() { qunsetenv(kTaoscopePolishHelpVariable); }

  void helpCommandsHandTheirFileToTheHelpWindow_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("taoscope");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    // Editions travel through the data table as int and are cast back to Edition in the test.
    const int b = int(Edition::Velmora2010B), e = int(Edition::Velmora2010);
    QTest::newRow("2010B English") << b << false << "Help1" << "HlpArtUk.hlp";
    QTest::newRow("2010B English, Taoscope") << b << true << "Help1" << "HlpArtUk.hlp";
    QTest::newRow("2010B Russian, Taoscope") << b << true << "RusHelp" << "HlpArtRu.hlp";
    QTest::newRow("2010B Polish") << b << false << "PolHelp" << "HlpArtPl.hlp";
    QTest::newRow("2010B Polish, Taoscope") << b << true << "PolHelp" << "HlpArtPl.hlp";
    QTest::newRow("2010 Russian") << e << false << "RusHelp" << "HlpArtRu.hlp";
    QTest::newRow("2010 Polish") << e << false << "PolHelp" << "HlpArtPl.hlp";
    QTest::newRow("2010 Polish, Taoscope") << e << true << "PolHelp" << "HlpArtPl.hlp";
  }
  void helpCommandsHandTheirFileToTheHelpWindow() {
    QFETCH(int, edition);
    QFETCH(bool, taoscope);
    QFETCH(QString, action);
    QFETCH(QString, file);
    AppFixture f;
    TMainForm& form = f.Start(static_cast<Edition>(edition));
    // Has to come before the action, because the page is looked up when the help is shown.
    form.Help()->SetSearchPath(ShippedPages());
    f.Find<QRadioButton>(taoscope ? "Taoscope" : "Gravoscope")->setChecked(true);
    f.Find<QAction>(action.toLatin1().constData())->trigger();
    // The form keeps the .hlp name while the window shows the page found for it: for
    // "HlpArtUk.hlp" the page shown ends in "HlpArtUk.html".
    QCOMPARE(form.HelpFile(), file);
    QVERIFY(form.Help()->isVisible());
    QVERIFY(!form.Help()->ReportsMissingFile());
    // replace() changes the string in place, hence the copy of file.
    QVERIFY(form.Help()->ShownPage().endsWith(QString(file).replace(".hlp", ".html")));
  }

  void englishHelpDoesNothingInVelmora2010() {
    AppFixture f;
    TMainForm& form = f.Start(Edition::Velmora2010);
    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(form.HelpFile().isEmpty());
    QVERIFY(!form.Help()->isVisible());
    // The command keeps its caption in this edition, although its key opens nothing.
    QCOMPARE(f.Find<QAction>("Help1")->text(), QStringLiteral("English Help"));
  }

  void polishTaoscopeHelpOfVelmora2010BFollowsItsSetting() {
    AppFixture f;
    TMainForm& form = f.Start(Edition::Velmora2010B);
    form.Help()->SetSearchPath(ShippedPages());
    // Set after Start, so the value must be read when the help is asked for and not kept from
    // start-up.
    qputenv(kTaoscopePolishHelpVariable, "http://example.invalid/help/HlpArt.zip HlpArt.hlp");
    f.Find<QRadioButton>("Taoscope")->setChecked(true);
    QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier);
    // The whole value is passed on as one string, including the space and the second name.
    QCOMPARE(form.HelpFile(), QStringLiteral("http://example.invalid/help/HlpArt.zip HlpArt.hlp"));
    // The help window cannot open it and says so itself; no error box.
    QVERIFY(form.Help()->ReportsMissingFile());
    QVERIFY(f.Errors().isEmpty());
    // Velmora2010 ignores the setting.
    QCOMPARE(PolishHelpFile(Edition::Velmora2010, true), QStringLiteral("HlpArtPl.hlp"));
    // The variable is still set here, so this shows that it counts only when Taoscope is chosen.
    QCOMPARE(PolishHelpFile(Edition::Velmora2010B, false), QStringLiteral("HlpArtPl.hlp"));
  }

  void aMissingHelpFileIsReportedByTheHelpWindow() {
    QTemporaryDir empty;
    HelpWindow help;
    // An empty directory as the only place to look makes the lookup fail, whatever help is
    // installed on the machine.
    help.SetSearchPath({empty.path()});
    help.ShowContents(QStringLiteral("HlpArtRu.hlp"));
    QVERIFY(help.ReportsMissingFile());
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("HlpArtRu.hlp")));
    QVERIFY(help.isVisible());
  }

  void theSearchPathIsTakenInOrder() {
    QTemporaryDir first, second;
    QFile page(second.filePath(QStringLiteral("HlpArtUk.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<h1>second</h1>");
    // Closing flushes the page to disk, so the copy made further down has its full content.
    page.close();
    // Only the second directory holds the page, so a directory without it must be passed over and
    // not end the search.
    QCOMPARE(HelpWindow::Resolve(QStringLiteral("HlpArtUk.hlp"), {first.path(), second.path()}),
             QFileInfo(page).absoluteFilePath());
    // Now both directories hold the page and the earlier one must win.
    QFile::copy(page.fileName(), first.filePath(QStringLiteral("HlpArtUk.html")));
    QCOMPARE(HelpWindow::Resolve(QStringLiteral("HlpArtUk.hlp"), {first.path(), second.path()}),
             QFileInfo(first.filePath(QStringLiteral("HlpArtUk.html"))).absoluteFilePath());
    // A page found in no directory gives an empty string, not a path that does not exist.
    QVERIFY(HelpWindow::Resolve(QStringLiteral("HlpArtPl.hlp"), {first.path()}).isEmpty());
  }

  void theShippedPagesDescribeTheProgramInEachLanguage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("English") << "HlpArtUk.hlp" << "Show Listing";
    // Each phrase is in the language of its page, so a file name that led to another language's
    // page would fail.
    QTest::newRow("Russian") << "HlpArtRu.hlp" << QString::fromUtf8("Таон");
    QTest::newRow("Polish") << "HlpArtPl.hlp" << QString::fromUtf8("Plik");
  }
  void theShippedPagesDescribeTheProgramInEachLanguage() {
    QFETCH(QString, file);
    QFETCH(QString, phrase);
    HelpWindow help;
    help.SetSearchPath(ShippedPages());
    help.ShowContents(file);
    QVERIFY(!help.ReportsMissingFile());
    const QString text = help.Browser()->toPlainText();
    QVERIFY2(text.contains(phrase), qPrintable(file));
    // Names that stay the same in each language, so one list serves all three pages.
    for (const char* item : {"Go", "Velmora2010B", "Start.ruda", ".velm"})
      QVERIFY2(text.contains(QString::fromLatin1(item)), item);
  }

  // The title names the language of the page shown; a missing file, none.
  void theTitleNamesTheLanguageShown_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "HlpArtUk.hlp" << QString::fromUtf8("Velmora Help \u2014 English");
    QTest::newRow("Russian") << "HlpArtRu.hlp" << QString::fromUtf8("Velmora Help \u2014 Русский");
    QTest::newRow("Polish") << "HlpArtPl.hlp" << QString::fromUtf8("Velmora Help \u2014 Polski");
    QTest::newRow("missing") << "HlpArtXx.hlp" << "Velmora Help";
  }
  void theTitleNamesTheLanguageShown() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    HelpWindow help;
    help.SetSearchPath(ShippedPages());
    // Shows the Russian page first, so that a title left over from the previous page is noticed:
    // in the "missing" row it must go back from the Russian title to plain "Velmora Help".
    help.ShowContents(QStringLiteral("HlpArtRu.hlp"));
    help.ShowContents(file);
    QCOMPARE(help.windowTitle(), title);
  }

  // Escape closes the help window, whichever of its parts has the focus;
  // the main window stays.
  void escapeClosesTheHelpWindow() {
    AppFixture f;
    TMainForm& form = f.Start();
    form.Help()->SetSearchPath(ShippedPages());
    f.Find<QAction>("RusHelp")->trigger();
    HelpWindow* help = form.Help();
    QVERIFY(help->isVisible());
    help->activateWindow();
    // Activation is asynchronous, and a widget gets the keyboard focus only in an active window,
    // so the test waits before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(help));
    help->Browser()->setFocus();
    // The key goes to the browser inside the window, which must not swallow it.
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(form.isVisible());
    // And it opens again as before.
    f.Find<QAction>("PolHelp")->trigger();
    // The same pointer is used after the close: closing hides the window and must not delete it.
    QVERIFY(help->isVisible());
  }

  // Each page names every command of the window's menus with its keys, and
  // every added key.
  void thePagesDocumentEveryCommandAndKey_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "HlpArtUk.hlp";
    QTest::newRow("Russian") << "HlpArtRu.hlp";
    QTest::newRow("Polish") << "HlpArtPl.hlp";
  }
  void thePagesDocumentEveryCommandAndKey() {
    QFETCH(QString, file);
    AppFixture f;
    TMainForm& form = f.Start();
    HelpWindow help;
    help.SetSearchPath(ShippedPages());
    help.ShowContents(file);
    const QString text = help.Browser()->toPlainText();
    QStringList missing;
    // This finds the form's actions whether or not they are in a menu. Captions are required only
    // of those whose first associated object is a menu, shortcuts of all of them.
    for (const QAction* action : form.findChildren<QAction*>()) {
      const bool inMenu = !action->associatedObjects().isEmpty() &&
                          qobject_cast<QMenu*>(action->associatedObjects().first()) != nullptr;
      QString caption = action->text();
      // The ellipsis and the mnemonic mark are not part of the name: "&Open…" is searched for as
      // "Open".
      caption.remove(QChar(0x2026)).remove(QLatin1Char('&'));
      if (inMenu && !action->isSeparator() && !text.contains(caption.trimmed())) missing << caption;
      for (const QKeySequence& key : action->shortcuts())
        if (!text.contains(key.toString(QKeySequence::PortableText))) missing << key.toString();
    }
    // Added keys come from a table of their own, so the loop over the actions need not meet them.
    for (const AddedKey& row : kAddedKeys)
      for (const QKeySequence& key : KeysOf(row))
        if (!text.contains(key.toString(QKeySequence::PortableText))) missing << key.toString();
    // The gaps are collected and reported together, so one run lists everything a page lacks.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
  }

  void aboutShowsTheEditionsProductName_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("product");
    QTest::newRow("2010B") << int(Edition::Velmora2010B) << "Velmora";
    QTest::newRow("2010") << int(Edition::Velmora2010) << "Velmora2010";
  }
  void aboutShowsTheEditionsProductName() {
    QFETCH(int, edition);
    QFETCH(QString, product);
    AppFixture f;
    TMainForm& form = f.Start(static_cast<Edition>(edition));
    TAboutBox about(static_cast<Edition>(edition), &form);
    // The form shows the box it is given, so the test can watch this one; it must be set before
    // the command runs.
    form.SetAboutBox(&about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(343, 222));
    QCOMPARE(about.findChild<QLabel*>("ProductName")->text(), product);
    QCOMPARE(about.findChild<QLabel*>("Version")->text(), QStringLiteral("Version 1.1"));
    auto* ok = about.findChild<QPushButton*>("OKButton");
    QVERIFY(ok->isDefault());
    // Neither Accepted (1) nor Rejected (0), so a box that never finished cannot pass for either.
    int result = -1;
    // The command returns only after the box has closed, so the key press is queued beforehand and
    // runs in the box's own event loop. Return presses the default button.
    QTimer::singleShot(0, [&] {
      QVERIFY(about.isVisible());
      QTest::keyClick(&about, Qt::Key_Return);
    });
    connect(&about, &QDialog::finished, this, [&](int r) { result = r; });
    f.Find<QAction>("About1")->trigger();
    QCOMPARE(result, int(QDialog::Accepted));
  }

  // With no window manager to place them: the help window opens over the
  // main window (not at the screen's corner, over the menu bar), the About
  // box in the middle of the screen (not of the main window).
  void helpAndAboutArePlacedByTheProgram() {
    AppFixture f;
    TMainForm& form = f.Start();
    // Keeps the main window away from the screen's top and off its centre, so that the wrong
    // placements can be told from the right ones.
    form.move(0, 150);
    form.Help()->SetSearchPath(ShippedPages());
    f.Find<QAction>("Help1")->trigger();
    const QRect help = form.Help()->frameGeometry();
    QVERIFY2(help.topLeft() != QPoint(0, 0), "help window at the screen's corner");
    QVERIFY(form.frameGeometry().contains(help.topLeft()));
    // The menu bar's geometry is relative to the form, so it is moved by the form's client origin,
    // without the frame, to compare it with a screen position.
    QVERIFY(!form.menuBar()->geometry().translated(form.geometry().topLeft()).contains(help.topLeft()));
    form.Help()->close();

    TAboutBox about(Edition::Velmora2010B, &form);
    form.SetAboutBox(&about);
    QPoint centre;
    // The position can be read only while the box is open; accept() then ends it and lets the
    // command below return.
    QTimer::singleShot(0, [&] {
      centre = about.frameGeometry().center();
      about.accept();
    });
    f.Find<QAction>("About1")->trigger();
    // The distance allowed below is the sum of both offsets: 3 pixels across and 3 down pass, 4
    // and 3 do not.
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Within the width of a window frame.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 6,
             qPrintable(QStringLiteral("About at %1,%2, screen centre %3,%4").arg(centre.x()).arg(centre.y()).arg(screenCentre.x()).arg(screenCentre.y())));
  }
};

}  // namespace velmora

VELMORA_QTEST("HelpAboutTest", velmora::HelpAboutTest);
#include "HelpAboutTest.moc"
