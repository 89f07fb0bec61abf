// Where the windows open on screens of any size, the border between the
// scene and the bottom panel, and the coloured captions under a dark theme.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

#include "AppFixture.h"
#include "DrawnContrast.h"
#include "QtTests.h"
#include "app/gui/AboutBox.h"
#include "appkit/WindowPlacement.h"
#include "view/Projection.h"
#include "view/widgets/SceneWidget.h"

namespace velmora {

using test::AppFixture;

class WindowLookTest : public QObject {
  Q_OBJECT

  static QSplitter* Border(AppFixture& f) { return f.Find<QSplitter>("PanelSplitter"); }

  // Drags the border between the scene and the panel by `dy` pixels, from
  // where the panel begins.
  static void DragBorder(QSplitter* splitter, int dy) {
    const QPoint border(splitter->width() / 3, splitter->widget(1)->y());
    QWidget* handle = splitter->childAt(border);
    QVERIFY2(handle == splitter->handle(1), "the border can be grabbed where the panel begins");
    const QPoint middle = handle->mapFrom(splitter, border);
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(0, dy)),
                     QPointF(handle->mapToGlobal(middle + QPoint(0, dy))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(0, dy));
  }

  // n / 2 rounded to the nearest integer, halves to the even neighbour.
  static int HalfRounded(int n) {
    const int half = n / 2;
    return n % 2 == 0 || half % 2 == 0 ? half : half + 1;
  }

 private slots:
  // The placement rule, given the screen's available area, the frame's
  // margins and the wanted client size.
  void aWindowOpensInsideTheAvailableArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("placed");
    const QMargins none, frame(2, 24, 2, 4);
    QTest::newRow("fits, no frame: centred") << QRect(0, 0, 1024, 768) << none << QSize(703, 431)
                                             << QSize() << QRect(160, 168, 703, 431);
    QTest::newRow("fits with a frame: the outer size centred")
        << QRect(0, 0, 1024, 768) << frame << QSize(699, 403) << QSize() << QRect(162, 192, 699, 403);
    QTest::newRow("a panel at the top") << QRect(0, 40, 1024, 728) << none << QSize(703, 431) << QSize()
                                        << QRect(160, 188, 703, 431);
    QTest::newRow("1280 x 900 at scale 2: too wide") << QRect(0, 0, 640, 450) << none << QSize(703, 431)
                                                    << QSize() << QRect(0, 9, 640, 431);
    QTest::newRow("the editor at scale 2 with a frame")
        << QRect(0, 0, 640, 450) << frame << QSize(763, 449) << QSize() << QRect(2, 24, 636, 422);
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 640, 450) << none << QSize(763, 449) << QSize() << QRect(1920, 0, 640, 449);
    QTest::newRow("a minimum wider than the screen: the left edge shows")
        << QRect(0, 0, 640, 450) << frame << QSize(703, 400) << QSize(680, 0) << QRect(2, 35, 680, 400);
  }
  void aWindowOpensInsideTheAvailableArea() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceInside(available, frame, wanted, minimum.isValid() ? minimum : QSize(0, 0)), placed);
  }

  // Where the screen has room, the window opens at 703 x 431, centred.
  void theMainWindowOpensCentredAtItsSize() {
    AppFixture f;
    TMainForm& form = f.Start();
    const QRect screen = form.screen()->availableGeometry();
    QCOMPARE(form.frameGeometry().size(), QSize(703, 431));
    QCOMPARE(form.frameGeometry().center().x(), screen.center().x());
  }

  // A window too narrow for the scope buttons beside the tabs (a screen of
  // 640 at twice the scale) puts them in a row above the tabs; the window's
  // minimum fits that screen, and Panel1 still covers none of them.
  void aNarrowWindowPutsTheScopeButtonsAboveTheTabs() {
    AppFixture f;
    TMainForm& form = f.Start();
    QVERIFY2(form.minimumWidth() <= 640 - 2 * 4, qPrintable(QString::number(form.minimumWidth())));
    auto* taoscope = f.Find<QRadioButton>("Taoscope");
    auto* pages = f.Find<QTabWidget>("PageControl");
    QVERIFY(taoscope->x() > pages->x() + pages->tabBar()->width());
    const int tableHeight = f.Find<QTableView>("DaonsTable")->height();

    form.resize(form.minimumWidth(), 431);
    QCoreApplication::processEvents();
    const QRect gravoscope = f.Find<QRadioButton>("Gravoscope")->geometry();
    QVERIFY(taoscope->geometry().bottom() < pages->y());
    QVERIFY(gravoscope.right() < f.Find<QWidget>("Panel1")->x());
    QCOMPARE(gravoscope.top(), taoscope->geometry().top());
    // The pages give up the row's height, and the listing with them.
    QCOMPARE(pages->geometry().bottom(), f.Find<QLineEdit>("FName")->y() - 1);
    QCOMPARE(f.Find<QTableView>("DaonsTable")->height(), tableHeight - (pages->y() - 8));
  }

  // The panel's left part is laid out for the window's width, whatever
  // happened before the window showed (at twice the scale the offscreen
  // screen is 400 x 300: the window opens smaller than designed, sized
  // before its layout ran): nothing reaches under Panel1.
  void thePanelsLeftPartFitsTheWindow() {
    AppFixture f;
    f.Start();
    const int left = f.Find<QWidget>("Panel1")->x();
    QCOMPARE(left, f.Find<QWidget>("Pan")->width() - 270);
    QCOMPARE(f.Find<QLineEdit>("FName")->width(), left - 2);
    QCOMPARE(f.Find<QTabWidget>("PageControl")->width(), left - 5);
    QCOMPARE(f.Find<QTableView>("DaonsTable")->width(), left - 7);
  }

  // The border starts where the panel has its designed height; dragged up,
  // the listing shows more rows and the file name stays at the bottom.
  void draggingTheBorderGivesTheListingMoreRows() {
    AppFixture f;
    TMainForm& form = f.Start();
    auto* pan = f.Find<QWidget>("Pan");
    auto* table = f.Find<QTableView>("DaonsTable");
    QCOMPARE(pan->height(), 192);
    QCOMPARE(pan->y(), form.centralWidget()->height() - 192);
    const int rowsBefore = table->rowAt(table->viewport()->height() - 1);

    form.resize(703, 600);
    QTRY_COMPARE(pan->y(), form.centralWidget()->height() - 192);
    DragBorder(Border(f), -150);
    if (QTest::currentTestFailed()) return;
    // The press lands a pixel or two off the border's middle.
    const int taller = pan->height() - 192;
    QVERIFY2(taller >= 145 && taller <= 155, qPrintable(QString::number(taller)));
    QCOMPARE(f.Find<QTabWidget>("PageControl")->height(), 161 + taller);
    QCOMPARE(table->height(), 132 + taller);
    QCOMPARE(f.Find<QLineEdit>("FName")->geometry().bottom(), pan->height() - 3);
    QVERIFY2(table->rowAt(table->viewport()->height() - 1) >= rowsBefore + 145 / 18,
             "the listing shows more rows");
    // The scene is the rest: the centre rule follows it.
    QCOMPARE(f.state().view.CenterY, HalfRounded(pan->y()));
    QCOMPARE(form.Scene()->height(), pan->y());

    // The window's resizes leave the panel as the user set it.
    form.resize(800, 700);
    QTRY_COMPARE(form.centralWidget()->height(), 700 - form.menuBar()->height());
    QCOMPARE(pan->height(), 192 + taller);
    // It never gets lower than designed.
    DragBorder(Border(f), 400);
    QCOMPARE(pan->height(), 192);
  }

  // Coloured captions keep the background they were designed on, so they
  // stay readable under a dark theme; the contrast of the text against its
  // background as drawn is at least 4.5, or the design's own where that is
  // lower (the About box's red name, 3.5).
  void colouredCaptionsStayReadableUnderADarkTheme_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("least");
    QTest::newRow("Taoscope") << "Taoscope" << 4.5;
    QTest::newRow("Gravoscope") << "Gravoscope" << 4.5;
    QTest::newRow("FName") << "FName" << 4.5;
    QTest::newRow("Cool") << "Cool" << 4.5;
  }
  void colouredCaptionsStayReadableUnderADarkTheme() {
    QFETCH(QString, name);
    QFETCH(double, least);
    test::DarkTheme dark;
    AppFixture f;
    f.Start();
    auto* caption = f.Find<QWidget>(name.toLatin1().constData());
    QRect text = caption->rect();
    // A button's caption, right of its indicator.
    if (auto* button = qobject_cast<QAbstractButton*>(caption)) {
      const int indicator = caption->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, caption);
      const int beside = button->fontMetrics().horizontalAdvance(button->text());
      text = QRect(caption->width() - beside - 2, 0, beside + 2, caption->height())
                 .intersected(caption->rect().adjusted(indicator + 2, 0, 0, 0));
    }
    const double contrast = test::DrawnContrast(test::Drawn(caption, text));
    QVERIFY2(contrast >= least, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast)));
  }

  void theAboutBoxNameStaysReadableUnderADarkTheme() {
    test::DarkTheme dark;
    TAboutBox about(Edition::Velmora2010B);
    auto* name = about.findChild<QLabel*>("ProductName");
    const QImage drawn = test::Drawn(name, name->rect());
    const double designed = test::ContrastRatio(QColor(255, 0, 0), QColor(240, 240, 240));
    QVERIFY2(test::DrawnContrast(drawn) >= designed - 0.01, qPrintable(QString::number(test::DrawnContrast(drawn))));
  }
};

}  // namespace velmora

VELMORA_QTEST("WindowLookTest", velmora::WindowLookTest);
#include "WindowLookTest.moc"
