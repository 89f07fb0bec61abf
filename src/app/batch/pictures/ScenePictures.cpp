#include "ScenePictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include "documents/FileLayer.h"
#include "documents/SafeReplace.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"
#include "view/Projection.h"
#include "view/SceneRenderer.h"
#include "view/ViewState.h"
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

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A frame is written once and never replaced: a plain create and write.
void WriteNewFile(const std::string& path, const QByteArray& bytes) {
  int fd;
  do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::Create, errno, path);
  try {
    WriteAllAt(fd, std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())), 0, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) RaiseIoError(FileStep::Close, errno, path);
}

class ScenePictures : public PictureWriter {
 public:
  explicit ScenePictures(const PictureOptions& options) : options_(options) {
    if (options.framesDir.empty()) return;
    if (::mkdir(options.framesDir.c_str(), 0777) != 0 && errno != EEXIST)
      RaiseIoError(FileStep::Create, errno, options.framesDir);
  }

  void WriteFrame(const TaonState& st, long long frame) override {
    WriteNewFile(options_.framesDir + "/" + FrameFileName(frame), EncodePng(DrawSceneImage(st, options_)));
  }

  void WriteFinal(const TaonState& st) override {
    const QByteArray png = EncodePng(DrawSceneImage(st, options_));
    ReplaceFileSafely(options_.pngPath, std::span<const char>(png.constData(), static_cast<std::size_t>(png.size())));
  }

 private:
  PictureOptions options_;
};

}  // namespace

QImage DrawSceneImage(const TaonState& st, const PictureOptions& options) {
  EnsureGuiApplication();
  ViewState view;
  view.ViewTheta = options.theta.value_or(0);
  view.ViewPsi = options.psi.value_or(0);
  view.ViewPhi = options.phi.value_or(0);
  view.Scale = options.scale.value_or(kStartScale);
  ApplyCentreRule(view, options.width, options.height);
  QImage image(options.width, options.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  x87::ClearFlags();
  {
    QImageSurface surface(image);
    DrawScene(surface, st, view, SceneArea{options.width, options.height}, options.numbers, options.Taoscope);
  }
  return image;
}

std::unique_ptr<PictureWriter> MakeScenePictures(const PictureOptions& options) {
  return std::make_unique<ScenePictures>(options);
}

}  // namespace velmora
