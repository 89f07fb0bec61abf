// The scene image's fast surface draws exactly the pixels of the Qt image
// surface: the same renderers, the same calls, image against image.

#include "TestMain.h"
#include "figures/FigureBuilder.h"
#include "view/PictureRenderer.h"
#include "view/SceneRenderer.h"
#include "view/ViewMatrix.h"
#include "view/qt/QImageSurface.h"
#include "view/widgets/SceneImageSurface.h"

namespace velmora {

// Runs each drawing twice, through QImageSurface and through SceneImageSurface, on two equal
// images, and requires the results to match. Same calls the drawing once per surface, so a view
// that the renderers may change is built inside the callable, or the second run could start from
// what the first left.
class SceneImageSurfaceTest : public QObject {
  Q_OBJECT

  static QImage Blank() {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    return image;
  }

  // Draws with both surfaces on equal images and compares them.
  template <class Draw>
  static void Same(Draw draw) {
    QImage slow = Blank(), fast = Blank();
    {
      QImageSurface surface(slow);
      draw(surface);
    }
    {
      SceneImageSurface surface(fast);
      draw(surface);
    }
    // Both surfaces are destroyed by now, so anything their destructors do to the images counts. A
    // failure returns only from Same, which is why the slots call it last.
    QCOMPARE(fast, slow);
  }

  static ViewState View() {
    ViewState v;
    v.Scale = 120;
    v.CenterX = 160;
    v.CenterY = 100;
    v.ViewTheta = 0.3L;
    v.ViewPhi = -0.7L;
    BuildDeltaMatrix(v);
    return v;
  }

  static TaonState Cloud() {
    TaonState t;
    t.TaonCount = 60;
    for (int i = 1; i <= 60; ++i) {
      // Taons 7, 14 and so on to 56 are absent, leaving 52 of 60 present.
      t.Present[i] = i % 7 != 0;
      t.DisplayX[i] = -1.4L + 0.05L * i;
      t.DisplayY[i] = 0.2L * (i % 5);
      t.DisplayZ[i] = -0.9L + 0.03L * i;
    }
    return t;
  }

 private slots:
  void sceneInBothSchemesWithNumbers_data() {
    QTest::addColumn<bool>("taoscope");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("Gravoscope") << false << false;
    QTest::newRow("Gravoscope, numbers") << false << true;
    QTest::newRow("Taoscope, numbers") << true << true;
  }
  void sceneInBothSchemesWithNumbers() {
    QFETCH(bool, taoscope);
    QFETCH(bool, numbers);
    const TaonState t = Cloud();
    Same([&](DrawingSurface& s) {
      ViewState v = View();
      // The area is 10 wider and 20 lower than the 320 by 200 image, so the two limits differ.
      DrawScene(s, t, v, SceneArea{330, 180}, numbers, taoscope);
    });
  }

  void turnedPictureWithLabels() {
    Same([&](DrawingSurface& s) {
      TaonState t;
      BuildFigure(t, true, kSpiralFigure);
      ViewState v = View();
      v.DeltaPsi = 0.4L;
      v.Scale = 150;
      // The three draws share one view, so what one leaves in it reaches the next.
      for (int k = 0; k < 3; ++k) DrawPicture(s, t, v, SceneArea{320, 200}, k == 2, kSpiralFigure);
    });
  }

  void rectanglesPixelsAndLinesAtTheEdges() {
    Same([](DrawingSurface& s) {
      s.SetPenColour({255, 0, 0});
      s.SetBrushColour({0, 0, 255});
      s.Rectangle(-5, -5, 40, 30);
      s.Rectangle(300, 190, 400, 400);
      s.Rectangle(50, 50, 52, 60);  // too thin for an inside
      s.Rectangle(60, 60, 60, 70);  // empty
      s.SetPixel(-1, 0, {255, 255, 0});
      s.SetPixel(319, 199, {255, 255, 0});
      s.SetPixel(320, 10, {255, 255, 0});
      // At x = 0 this line is at y = 50.5, so its visible part starts right where rounding chooses
      // between rows 50 and 51.
      s.MoveTo(-100000, 50);
      s.LineTo(100000, 51);
      s.MoveTo(10, 190);
      s.LineTo(250, -3);
      // Ends where the pen already stands: a line of no length.
      s.LineTo(250, -3);
      s.SetFontColour({0, 255, 0});
      s.TextOut(100, 100, "42");
      // Comes after the text and close to its start point, so the order of the two writes can
      // show.
      s.SetPixel(101, 101, {255, 255, 255});
    });
  }
};

}  // namespace velmora

VELMORA_QTEST_MAIN(velmora::SceneImageSurfaceTest)
#include "SceneImageSurfaceTest.moc"
