#include "ScenePictures.h"

#include <QGuiApplication>

#include "BatchOptions.h"
#include "simulation/X87.h"
#include "view/Projection.h"
#include "view/SceneLayers.h"
#include "view/SceneRenderer.h"
#include "view/ViewState.h"
#include "view/qt/ImageEncoding.h"
#include "view/qt/QImageSurface.h"

namespace velmora {

namespace {

// The main window's start scale.
constexpr Extended kStartScale = 120;

void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // The runner never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "velmora-batch";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  // The platform's start-up may leave its own floating-point settings.
  InitFloatingPoint();
}

ViewState ViewOf(const PictureOptions& options) {
  ViewState view;
  view.ViewTheta = options.theta.value_or(0);
  view.ViewPsi = options.psi.value_or(0);
  view.ViewPhi = options.phi.value_or(0);
  view.Scale = options.scale.value_or(kStartScale);
  ApplyCentreRule(view, options.width, options.height);
  return view;
}

SceneArea AreaOf(const PictureOptions& options) { return SceneArea{options.width, options.height}; }

// Draws the scene of st, with the trails when the options ask for them,
// over the whole of image, which has the options' size.
void DrawSceneInto(QImage& image, const TaonState& st, const PictureOptions& options, const TrailStore* trails) {
  EnsureGuiApplication();
  ViewState view = ViewOf(options);
  image.fill(Qt::black);
  x87::ClearFlags();
  QImageSurface surface(image);
  SceneLayers layers;
  layers.trails = options.trails > 0 ? trails : nullptr;
  layers.colourBy = options.colourBy;
  DrawLayeredScene(surface, st, view, AreaOf(options), options.numbers, options.Taoscope, layers);
}

std::string Bytes(const QByteArray& bytes) { return bytes.toStdString(); }

// One image for every picture of the run, had before the first step, so
// that a run whose pictures cannot have their memory never starts.
class ScenePictures : public PictureWriter {
 public:
  explicit ScenePictures(const PictureOptions& options) : options_(options) {
    if (!options.pngPath.empty()) {
      const auto format = ImageFormatForName(options.pngPath == kStandardOutput ? "" : options.pngPath);
      if (!format)
        throw UsageError("--png " + options.pngPath + ": pictures are written as PNG (.png), JPEG (.jpg, .jpeg)" +
                         (ImageFormatForName("x.webp") ? " or WebP (.webp)" : ""));
      finalFormat_ = *format;
    }
    image_ = NewBlackImage(options.width, options.height);
  }

  void CheckView(const TaonState& st) override {
    ViewState view = ViewOf(options_);
    SceneFrame frame;
    x87::ClearFlags();
    ProjectScene(st, view, AreaOf(options_), options_.numbers, options_.Taoscope, frame);
  }

  std::string Frame(const TaonState& st, const TrailStore& trails) override {
    DrawSceneInto(image_, st, options_, &trails);
    return Bytes(EncodeImage(image_, "PNG"));
  }

  std::string FrameRgb(const TaonState& st, const TrailStore& trails) override {
    DrawSceneInto(image_, st, options_, &trails);
    return RgbBytes(image_);
  }

  std::string Final(const TaonState& st, const TrailStore& trails) override {
    DrawSceneInto(image_, st, options_, &trails);
    return Bytes(EncodeImage(image_, finalFormat_.c_str()));
  }

 private:
  PictureOptions options_;
  std::string finalFormat_;
  QImage image_;
};

}  // namespace

QImage DrawSceneImage(const TaonState& st, const PictureOptions& options, const TrailStore* trails) {
  // The application first: an image made before it takes other dots per
  // metre, which a PNG of it would carry.
  EnsureGuiApplication();
  QImage image = NewBlackImage(options.width, options.height);
  DrawSceneInto(image, st, options, trails);
  return image;
}

std::unique_ptr<PictureWriter> MakeScenePictures(const PictureOptions& options) {
  EnsureGuiApplication();
  return std::make_unique<ScenePictures>(options);
}

}  // namespace velmora
