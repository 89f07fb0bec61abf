// The window's added keys: the rotation pad by keyboard from any control,
// its tooltips, F10, the desktop keys beside the menu shortcuts, that no key
// is taken twice, and Tab leaving the listing grid.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/gui/AddedKeys.h"

namespace velmora {

using test::AppFixture;

namespace {

// Presses a key sequence of one key on `widget`.
void Press(QWidget* widget, const QKeySequence& key) {
  const QKeyCombination k = key[0];
  QTest::keyClick(widget, k.key(), k.keyboardModifiers());
}

}  // namespace

class AddedKeysTest : public QObject {
  Q_OBJECT

  static TMainForm& StartActive(AppFixture& f) {
    f.WriteStartFile(f.WriteDocument(f.Path("keys.velm"), test::RestingTaons(8, 0)));
    TMainForm& form = f.Start();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not active");
    return form;
  }

 private slots:
  // Each pad key clicks its button once, whichever control has the focus,
  // and leaves the focused control as it was.
  void padKeysClickTheirButtonsFromAnyControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a parameter field") << "EditB2";
    QTest::newRow("the time step") << "EditDT";
    QTest::newRow("the listing") << "DaonsTable";
    QTest::newRow("the comment") << "Comment";
    QTest::newRow("the slider") << "TrackBar";
  }
  void padKeysClickTheirButtonsFromAnyControl() {
    QFETCH(QString, focus);
    AppFixture f;
    TMainForm& form = StartActive(f);
    auto* comment = f.Find<QPlainTextEdit>("Comment");
    if (focus == "Comment") f.Find<QTabWidget>("PageControl")->setCurrentIndex(1);
    QWidget* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QVERIFY(target->hasFocus());
    auto* field = qobject_cast<QLineEdit*>(target);
    if (field) field->setCursorPosition(1);
    const QString fieldText = field ? field->text() : QString();
    const QString commentText = comment->toPlainText();
    int rows = 0;
    for (const AddedKey& row : kAddedKeys) {
      if (row.action != KeyAction::ClickControl) continue;
      ++rows;
      auto* button = f.Find<QToolButton>(row.target);
      for (const QKeySequence& key : KeysOf(row)) {
        QSignalSpy clicks(button, &QToolButton::clicked);
        Press(target, key);
        QVERIFY2(clicks.count() == 1, qPrintable(key.toString()));
      }
    }
    QCOMPARE(rows, 9);  // the whole pad
    QVERIFY(target->hasFocus());
    if (field) {
      QCOMPARE(field->text(), fieldText);
      QCOMPARE(field->cursorPosition(), 1);
    }
    QCOMPARE(comment->toPlainText(), commentText);
    QVERIFY(f.Errors().isEmpty());
  }

  // The keys act as the buttons do: a turn turns the view, zoom in grows
  // the scale by three steps.
  void padKeysTurnAndZoomTheView() {
    AppFixture f;
    TMainForm& form = StartActive(f);
    const ViewState& v = f.state().view;
    QTest::keyClick(&form, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(v.ViewTheta, -v.AngleStep);
    QTest::keyClick(&form, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(v.ViewPhi, -v.AngleStep);
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::AltModifier);
    QCOMPARE(v.ViewPsi, v.AngleStep);
    const Extended scale = v.Scale;
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(v.Scale, scale + 3 * v.ScaleStep);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(v.Scale, scale);
  }

  void padButtonsNameTheirKeys() {
    AppFixture f;
    f.Start();
    for (const char* name : {"DaoBack", "DaoTeta", "DaoPsi", "DaoPhi", "DaoStop", "DaoPhi1", "DaoForvard",
                             "DaoTeta1", "DaoPsi1"}) {
      const QString tip = f.Find<QToolButton>(name)->toolTip();
      const AddedKey* row = nullptr;
      for (const AddedKey& r : kAddedKeys)
        if (QLatin1String(r.target) == QLatin1String(name)) row = &r;
      QVERIFY2(row != nullptr, name);
      for (const QKeySequence& key : KeysOf(*row))
        QVERIFY2(tip.contains(key.toString(QKeySequence::NativeText)), qPrintable(tip));
    }
    QCOMPARE(f.Find<QToolButton>("DaoTeta")->toolTip(), QStringLiteral("Tilt the view up (Alt+Up)"));
  }

  // The described shortcut first, the desktop's usual one after it.
  void menuCommandsHaveTheUsualSecondKeys() {
    AppFixture f;
    TMainForm& form = StartActive(f);
    auto keys = [&](const char* name) { return f.Find<QAction>(name)->shortcuts(); };
    QCOMPARE(keys("Open1"), (QList<QKeySequence>{QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_O)}));
    QCOMPARE(keys("Exit1"),
             (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    QCOMPARE(keys("Saveas1"), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
    QCOMPARE(keys("Save1"), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)}));
    // The second key runs the command, also from a field.
    f.dialogs().AnswerOpen(std::nullopt);
    QSignalSpy opened(f.Find<QAction>("Open1"), &QAction::triggered);
    auto* field = f.Find<QLineEdit>("EditDT");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(f.dialogs().unexpected(), 0);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
  }

  // No key of the window is taken twice, and none is one the text fields
  // need for the clipboard.
  void everyWindowKeyIsTakenOnce() {
    AppFixture f;
    TMainForm& form = f.Start();
    QMap<QKeySequence, QString> owner;
    for (const QAction* action : form.findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        QVERIFY2(!owner.contains(key), qPrintable(key.toString() + " of " + action->objectName() + " and " +
                                                  owner.value(key)));
        owner.insert(key, action->objectName());
      }
    }
    for (QKeySequence::StandardKey editing : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut,
                                              QKeySequence::SelectAll, QKeySequence::Undo})
      for (const QKeySequence& key : QKeySequence::keyBindings(editing))
        QVERIFY2(!owner.contains(key), qPrintable(key.toString()));
  }

  void f10OpensTheFirstMenu() {
    AppFixture f;
    TMainForm& form = StartActive(f);
    auto* file = f.Find<QMenu>("File1");
    f.Find<QLineEdit>("EditDT")->setFocus();
    QTest::keyClick(f.Find<QLineEdit>("EditDT"), Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(form.menuBar()->activeAction(), file->menuAction());
    file->close();
  }

  // Tab and Shift+Tab leave the listing at once; the arrows move in it.
  void tabLeavesTheListing() {
    AppFixture f;
    TMainForm& form = StartActive(f);
    auto* table = f.Find<QTableView>("DaonsTable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex(), table->model()->index(0, 1));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QVERIFY(form.focusWidget() != nullptr);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!table->hasFocus());
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
  }
};

}  // namespace velmora

VELMORA_QTEST("AddedKeysTest", velmora::AddedKeysTest);
#include "AddedKeysTest.moc"
