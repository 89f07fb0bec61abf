// The editor on screens and fonts other than its own: a larger font grows
// its captions' places instead of clipping them, a smaller screen makes it
// scroll instead of hiding OK and Cancel, and its coloured captions stay
// readable under a dark theme.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "DrawnContrast.h"
#include "EditorFixture.h"
#include "QtTests.h"

namespace velmora {

using test::EditorFixture;

class EditorLookTest : public QObject {
  Q_OBJECT

  // What the controls stand on.
  static QWidget* Page(const EditorFixture& f) { return f.Button("OKBtn")->parentWidget(); }

  // The application's font at `points` while it lives.
  class SystemFont {
   public:
    explicit SystemFont(double points) : saved_(QApplication::font()) {
      QFont font = saved_;
      font.setPointSizeF(points);
      QApplication::setFont(font);
    }
    ~SystemFont() { QApplication::setFont(saved_); }

   private:
    QFont saved_;
  };

  // The width a caption's whole text takes: a label's text ends at its
  // advance; a check box adds its indicator.
  static int TextWidth(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
      return label->fontMetrics().horizontalAdvance(label->text());
    return w->sizeHint().width();
  }

  static bool IsCaption(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QCheckBox*>(w) != nullptr;
  }

 private slots:
  // With the font it was laid out for, nothing moves: the page is 763 x 449
  // and the controls stand where they always did.
  void theDefaultFontKeepsTheLayout() {
    EditorFixture f;
    QCOMPARE(Page(f)->size(), QSize(763, 449));
    QCOMPARE(f.dialog->size(), QSize(763, 449));
    QCOMPARE(f.Button("OKBtn")->geometry(), QRect(560, 414, 96, 28));
    QCOMPARE(f.Edit("EditResult4")->geometry(), QRect(432 + 165 + 56, 324 + 32, 105, 22));
  }

  // "Calculation of distance 1" and every other caption show whole with a
  // larger system font, and no two controls come to overlap.
  void captionsGrowWithALargerFont_data() {
    QTest::addColumn<double>("points");
    for (double points : {11.0, 14.0, 18.0}) QTest::addRow("%g pt", points) << points;
  }
  void captionsGrowWithALargerFont() {
    QFETCH(double, points);
    SystemFont font(points);
    EditorFixture f;
    const QList<QWidget*> controls = Page(f)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* w : controls) {
      if (!IsCaption(w)) continue;
      const QString what = w->property("text").toString();
      QVERIFY2(w->width() >= TextWidth(w), qPrintable("clipped: " + what));
      QVERIFY2(w->height() >= w->sizeHint().height(), qPrintable("clipped: " + what));
    }
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j)
        QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                 qPrintable(controls[i]->objectName() + controls[i]->property("text").toString() + " overlaps " +
                            controls[j]->objectName() + controls[j]->property("text").toString()));
    for (const QWidget* w : controls) QVERIFY(Page(f)->rect().contains(w->geometry()));
  }

  // Smaller than its page (a small screen), the dialog scrolls: OK and
  // Cancel are reached by scrolling, not cut off.
  void aSmallDialogScrollsToItsButtons() {
    EditorFixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    f.dialog->setFixedSize(600, 400);
    QTRY_COMPARE(f.Find<QScrollArea>("EditorScroller")->viewport()->width() <= 600, true);
    auto* scroller = f.Find<QScrollArea>("EditorScroller");
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    for (const char* name : {"OKBtn", "CancelBtn"}) {
      QPushButton* button = f.Button(name);
      scroller->ensureWidgetVisible(button, 0, 0);
      const QRect shown(button->mapTo(scroller->viewport(), QPoint(0, 0)), button->size());
      QVERIFY2(scroller->viewport()->rect().contains(shown), name);
    }
    f.dialog->hide();
  }

  // The blue captions under a dark theme: at least 4.5 : 1 against their
  // background as drawn.
  void blueCaptionsStayReadableUnderADarkTheme_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("FileName") << "FileNameLabel";
    QTest::newRow("serial number line") << "SerialNumberLine";
    QTest::newRow("asterisks, left") << "Asterisks1";
    QTest::newRow("asterisks, right") << "Asterisks2";
  }
  void blueCaptionsStayReadableUnderADarkTheme() {
    QFETCH(QString, name);
    test::DarkTheme dark;
    EditorFixture f;
    auto* caption = f.Find<QLabel>(name.toLatin1().constData());
    const double contrast = test::DrawnContrast(test::Drawn(caption, caption->rect()));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
  }
};

}  // namespace velmora

VELMORA_QTEST("EditorLookTest", velmora::EditorLookTest);
#include "EditorLookTest.moc"
