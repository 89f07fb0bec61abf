// The dialog interface, the error guard and the numeric key filter.

#include <QLineEdit>

#include "QtTestMain.h"
#include "appkit/Dialogs.h"
#include "appkit/ErrorGuard.h"
#include "appkit/NumericKeyFilter.h"
#include "ScriptedDialogs.h"
#include "documents/IoError.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"

namespace velmora {

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("bare name") << "/d/cube" << "/d/cube.velm";
    QTest::newRow("own extension") << "/d/cube.velm" << "/d/cube.velm";
    QTest::newRow("other extension") << "/d/cube.dat" << "/d/cube.dat";
    QTest::newRow("trailing dot") << "/d/cube." << "/d/cube.velm";
    QTest::newRow("dot in folder only") << "/d.x/cube" << "/d.x/cube.velm";
  }
  void defaultExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QCOMPARE(QString::fromStdString(WithDefaultExtension(typed.toStdString())), chosen);
  }

  void guardShowsEachErrorKindWithItsMessage() {
    ScriptedDialogs dialogs("Velmora2010");
    const ErrorGuard guard(dialogs, nullptr);
    bool after = false;
    QVERIFY(!guard.Run([] { throw FloatingPointFault(kZeroDivideText); }));
    QVERIFY(!guard.Run([] { TextToFloat("1,5", '.'); }));
    QVERIFY(!guard.Run([&] {
      throw IoError(IoCode::FileNotFound);
      after = true;
    }));
    QVERIFY(guard.Run([&] { after = true; }));
    QVERIFY(after);
    const auto& shown = dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{3});
    QCOMPARE(shown[0].text, QStringLiteral("Floating point division by zero"));
    QCOMPARE(shown[1].text, QStringLiteral("'1,5' is not a valid floating point value"));
    QCOMPARE(shown[2].text, QStringLiteral("File not found"));
    for (const auto& s : shown) QCOMPARE(s.title, QStringLiteral("Velmora2010"));
  }

  void guardedSlotsTakeOrDropSignalArguments() {
    ScriptedDialogs dialogs;
    const ErrorGuard guard(dialogs, nullptr);
    int got = -1;
    bool called = false;
    guard.Wrap([&](int v) { got = v; })(7);
    guard.Wrap([&] { called = true; })(true);
    QCOMPARE(got, 7);
    QVERIFY(called);
    QVERIFY(dialogs.shown().empty());
  }

  void scriptedAnswersAreTakenInOrderAndMissingOnesCounted() {
    ScriptedDialogs dialogs;
    dialogs.AnswerOpen(std::string("/x/a"));
    dialogs.AnswerOpen(std::nullopt);
    dialogs.AnswerConfirm(true);
    QCOMPARE(dialogs.AskOpenPath(nullptr, "").value(), std::string("/x/a.velm"));
    QVERIFY(!dialogs.AskOpenPath(nullptr, "").has_value());
    QCOMPARE(dialogs.unexpected(), 0);
    QVERIFY(dialogs.ConfirmYesNo(nullptr, "q"));
    QVERIFY(!dialogs.ConfirmYesNo(nullptr, "q"));  // no answer queued: No
    QVERIFY(!dialogs.AskSavePath(nullptr, "").has_value());
    QCOMPARE(dialogs.unexpected(), 2);
    QCOMPARE(dialogs.shown()[2].title, QStringLiteral("Confirm"));
  }

  void keyFilterPassesNumberCharactersOnly() {
    QLineEdit field;
    NumericKeyFilter::Attach(&field);
    QTest::keyClicks(&field, "1a,b-.x9 E");
    QCOMPARE(field.text(), QStringLiteral("1,-.9"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("1,-."));
    // Pasted text is not filtered.
    field.insert(QStringLiteral("abc"));
    QCOMPARE(field.text(), QStringLiteral("1,-.abc"));
  }
};

}  // namespace velmora

VELMORA_QTEST_MAIN(velmora::DialogsTest)
#include "DialogsTest.moc"
