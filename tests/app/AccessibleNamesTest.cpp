// What a screen reader hears: every control a user can reach in both
// windows, the editor, the help window and the About box has a name that
// says something (an arrow or a number alone does not), and the listing's
// cells are read with their taon and column.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "AppFixture.h"
#include "EditorFixture.h"
#include "QtTests.h"
#include "app/gui/AboutBox.h"
#include "app/gui/HelpWindow.h"
#include "app/gui/Lamp.h"
#include "app/runfiles/FilmDialog.h"

namespace velmora {

using test::AppFixture;

namespace {

// Qt's own parts of a scroll area or a menu bar (scroll bars, the table's
// corner button, the menu bar's overflow button) are read by their role and
// their owner's name; every other control a user can click, drag or reach
// with the keyboard needs a name of its own.
bool QtsOwnPart(const QWidget* w) {
  return qobject_cast<const QScrollBar*>(w) != nullptr || w->objectName().startsWith(QStringLiteral("qt_")) ||
         w->inherits("QTableCornerButton");
}

bool Interactive(const QWidget* w) {
  if (QtsOwnPart(w)) return false;
  return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) != nullptr ||
         qobject_cast<const QAbstractSlider*>(w) != nullptr || dynamic_cast<const Lamp*>(w) != nullptr;
}

QString SpokenName(QWidget* w) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
  return spoken == nullptr ? QString() : spoken->text(QAccessible::Name);
}

bool SaysSomething(const QString& name) {
  return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

// The controls under `top` a user can reach whose spoken name holds no
// letter, as "object name (class)".
QStringList Unnamed(QWidget* top) {
  QStringList unnamed;
  QList<QWidget*> all = top->findChildren<QWidget*>();
  all.prepend(top);
  for (QWidget* w : all)
    if (Interactive(w) && !SaysSomething(SpokenName(w)))
      unnamed << QStringLiteral("%1 (%2) \"%3\"")
                     .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), SpokenName(w));
  return unnamed;
}

void ExpectAllNamed(QWidget* top) {
  const QStringList unnamed = Unnamed(top);
  QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral("; "))));
}

}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlOfTheMainWindowHasAName_data() {
    QTest::addColumn<int>("edition");
    QTest::newRow("2010B") << int(Edition::Velmora2010B);
    QTest::newRow("2010") << int(Edition::Velmora2010);
  }
  void everyControlOfTheMainWindowHasAName() {
    QFETCH(int, edition);
    AppFixture app;
    TMainForm& form = app.Start(Edition(edition));
    ExpectAllNamed(&form);
    // The pad and the lamps are named for what they do, not by their glyphs.
    QCOMPARE(SpokenName(app.Find<QWidget>("DaoBack")), QStringLiteral("Zoom out"));
    QCOMPARE(SpokenName(app.Find<QWidget>("ShapeRed")), QStringLiteral("Red lamp"));
    QCOMPARE(SpokenName(app.Find<QWidget>("EditA1")), QStringLiteral("Parameter A1"));
  }

  void everyControlOfTheEditorHasAName() {
    test::EditorFixture editor;
    ExpectAllNamed(editor.dialog.get());
    QCOMPARE(SpokenName(editor.Edit("EditDT")), QStringLiteral("dt"));
    QCOMPARE(SpokenName(editor.Edit("EditV")), QStringLiteral("u(x)"));
    QCOMPARE(SpokenName(editor.Edit("EditCal2Part1")), QStringLiteral("Distance 2, first taon"));
  }

  void everyControlOfTheHelpWindowAndTheAboutBoxHasAName() {
    HelpWindow help;
    ExpectAllNamed(&help);
    TAboutBox about(Edition::Velmora2010B);
    ExpectAllNamed(&about);
  }

  void everyControlOfTheFilmDialogHasAName() {
    ScriptedDialogs dialogs;
    FilmDialog film(nullptr, dialogs, FilmRequest{0, 10, 1, 25, "run.gif"}, 0, 10);
    ExpectAllNamed(&film);
    QCOMPARE(SpokenName(film.findChild<QWidget*>(QStringLiteral("FilmEvery"))), QStringLiteral("A frame every (steps)"));
  }

  // A cell is read with its taon and its column, and the number as the
  // listing shows it.
  void listingCellsAreReadWithTheirTaonAndColumn() {
    AppFixture app;
    app.WriteStartFile(app.WriteDocument(app.Path("rest.velm"), test::RestingTaons(30, 0.01L)));
    app.Start();
    auto* table = app.Find<QTableView>("DaonsTable");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(table);
    QVERIFY(spoken != nullptr && spoken->tableInterface() != nullptr);
    const QModelIndex cell = table->model()->index(20, 0);
    const QString shown = cell.data().toString();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(spoken->tableInterface()->cellAt(20, 0)->text(QAccessible::Name),
             QStringLiteral("taon 21, x, ") + shown);
    const QModelIndex velocity = table->model()->index(0, 2);
    QVERIFY(velocity.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("taon 1, z, ")));
  }
};

}  // namespace velmora

VELMORA_QTEST("AccessibleNamesTest", velmora::AccessibleNamesTest);
#include "AccessibleNamesTest.moc"
