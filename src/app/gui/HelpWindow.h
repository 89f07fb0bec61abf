#pragma once
// Our own help window. It is handed a help file by its bare name, as the
// help commands name them ("HlpArtUk.hlp", "HlpArtRu.hlp", "HlpArtPl.hlp"),
// finds the page we wrote for it through its own search path (the "help"
// folder next to the executable, then the installed data folder reached from
// the executable's folder, ../share/velmora/help by default) and shows
// its contents page. A help file it cannot find it reports itself, in the
// window; the program is not told.
//
// Its title names the language of the page shown, as the page's own "lang"
// attribute gives it ("Velmora Help — English"). Escape closes it.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace velmora {

class HelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the contents page of the help file (the contents command).
  void ShowContents(const QString& helpFile);

  // The folders searched, in order.
  const QStringList& SearchPath() const { return searchPath_; }
  void SetSearchPath(QStringList folders) { searchPath_ = std::move(folders); }
  static QStringList DefaultSearchPath();

  // The page of a help file: "<folder>/<name without .hlp>.html" in the
  // first folder of the search path that has it; empty when none has.
  static QString Resolve(const QString& helpFile, const QStringList& searchPath);

  // The name of a page's language in that language ("English", "Русский",
  // "Polski"), from the page's lang attribute; empty when it has none.
  static QString PageLanguage(const QString& page);

  // What the window shows: the page's path, or empty with the report of a
  // missing help file.
  const QString& ShownPage() const { return shownPage_; }
  bool ReportsMissingFile() const { return shownPage_.isEmpty() && !requested_.isEmpty(); }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QStringList searchPath_;
  QString requested_;
  QString shownPage_;
};

}  // namespace velmora
