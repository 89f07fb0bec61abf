/*
 * Shows a local HTML page for a requested help file name, or a report of the folders searched when
 * there is none. ShowContents drives it: Resolve turns the name into a page path, PageLanguage
 * reads the page's language for the title, and the browser then loads the page. An empty
 * shownPage_ means that the report is on display.
 */
#include "app/gui/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr const char* kHelpTitle = QT_TRANSLATE_NOOP("HelpWindow", "Velmora Help");

// Names and paths are escaped because they go into HTML. The two-argument arg() fills both places
// in one pass, so a "%2" inside a file name is left alone.
QString MissingReport(const QString& helpFile, const QStringList& searchPath) {
  QString folders;
  for (const QString& f : searchPath) folders += QStringLiteral("<li>%1</li>").arg(f.toHtmlEscaped());
  return HelpWindow::tr(
             "<h2>Help file not found</h2>"
             "<p>Cannot find the help file <b>%1</b>.</p>"
             "<p>The help pages were looked for in:</p><ul>%2</ul>")
      .arg(helpFile.toHtmlEscaped(), folders);
}

QString Title(const QString& language) {
  const QString title = HelpWindow::tr(kHelpTitle);
  return language.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + language;
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has a parent, which still owns it.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), searchPath_(DefaultSearchPath()) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr(kHelpTitle));
  browser_->setAccessibleName(tr("Help page"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 560);

  // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
  auto* closeKey = new QAction(this);
  closeKey->setObjectName(QStringLiteral("CloseHelp"));
  closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
  closeKey->setShortcutContext(Qt::WindowShortcut);
  connect(closeKey, &QAction::triggered, this, &QWidget::close);
  addAction(closeKey);
}

// Gives an empty string when the page cannot be opened, has no lang attribute or names an unknown
// language; the title then carries no language.
QString HelpWindow::PageLanguage(const QString& page) {
  QFile file(page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The space required before "lang" keeps xml:lang from matching.
  static const QRegularExpression langAttribute(QStringLiteral("<html[^>]*\\slang=\"([A-Za-z-]+)\""),
                                                QRegularExpression::CaseInsensitiveOption);
  // The html tag stands at the top of a page, so the first 4096 bytes are enough; a tag further
  // down would not be found.
  const QRegularExpressionMatch match = langAttribute.match(QString::fromUtf8(file.read(4096)));
  if (!match.hasMatch()) return {};
  const QLocale locale(match.captured(1));
  if (locale.language() == QLocale::C) return {};
  // Without the country a locale would add ("American English").
  QString name = QLocale::languageToString(locale.language());
  // Other languages appear under their own name with a capital: lang="pl" gives "polski", shown as
  // "Polski".
  if (locale.language() != QLocale::English) name = locale.nativeLanguageName();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

QStringList HelpWindow::DefaultSearchPath() {
  QStringList folders;
  const QDir programFolder(QCoreApplication::applicationDirPath());
  folders << programFolder.filePath(QStringLiteral("help"));
#ifdef VELMORA_HELP_FROM_BINDIR
  // The macro holds a path relative to the program's folder; cleanPath folds any ".." in it. Being
  // second, this folder counts only for pages the first one lacks.
  folders << QDir::cleanPath(programFolder.filePath(QStringLiteral(VELMORA_HELP_FROM_BINDIR)));
#endif
  return folders;
}

QString HelpWindow::Resolve(const QString& helpFile, const QStringList& searchPath) {
  // Only a bare name or a local path can name a help file; a web address or
  // any other text names none.
  if (helpFile.isEmpty() || helpFile.contains(QStringLiteral("://"))) return {};
  // Folders in the request are dropped and the ending is exchanged: "HlpArtUk.hlp" becomes
  // "HlpArtUk.html". Without a .hlp ending, .html is simply added.
  const QFileInfo named(helpFile);
  QString page = named.fileName();
  if (page.endsWith(QStringLiteral(".hlp"), Qt::CaseInsensitive)) page.chop(4);
  page += QStringLiteral(".html");
  for (const QString& folder : searchPath) {
    const QFileInfo candidate(QDir(folder).filePath(page));
    // The first folder with a readable page wins, so the order of the search path matters.
    if (candidate.isFile() && candidate.isReadable()) return candidate.absoluteFilePath();
  }
  return {};
}

void HelpWindow::ShowContents(const QString& helpFile) {
  requested_ = helpFile;
  shownPage_ = Resolve(helpFile, searchPath_);
  setWindowTitle(Title(shownPage_.isEmpty() ? QString() : PageLanguage(shownPage_)));
  if (shownPage_.isEmpty()) {
    browser_->clear();
    browser_->setHtml(MissingReport(helpFile, searchPath_));
  } else {
    // Lets the browser find images and pages that this page names by relative path.
    browser_->setSearchPaths({QFileInfo(shownPage_).absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(shownPage_));
  }
  show();
  // show() does nothing for a window already open, perhaps behind others, so it is also raised and
  // activated.
  raise();
  activateWindow();
}

}  // namespace velmora
