// Pictures as bytes: the encoder's result is checked, never an empty file.

#include <gtest/gtest.h>

#include <QImageWriter>

#include "view/qt/ImageEncoding.h"

namespace velmora {
namespace {

TEST(ImageEncoding, AnImageRoundTripsThroughTheEncoder) {
  QImage image = NewBlackImage(5, 3);
  image.setPixel(1, 2, qRgb(255, 0, 0));
  const QByteArray png = EncodeImage(image, "PNG");
  EXPECT_EQ(png.mid(1, 3), QByteArray("PNG"));
  EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), image);
}

// A null image (its memory was not had) or an encoder that fails is an
// error with words for it, not empty bytes.
TEST(ImageEncoding, ANullImageOrAFailingEncoderIsAnError) {
  EXPECT_THROW(EncodeImage(QImage(), "PNG"), ImageError);
  try {
    EncodeImage(NewBlackImage(4, 4), "NO-SUCH-FORMAT");
    ADD_FAILURE() << "no error";
  } catch (const ImageError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The NO-SUCH-FORMAT encoder failed on a 4x4 picture: ", 0), 0u) << e.what();
  }
}

TEST(ImageEncoding, TheFormatFollowsTheExtension) {
  const bool webp = QImageWriter::supportedImageFormats().contains("webp");
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"a.png", "PNG"},
      {"A.PNG", "PNG"},
      {"dir.d/plain", "PNG"},
      {".hidden", "PNG"},
      {"a.jpg", "JPEG"},
      {"a.Jpeg", "JPEG"},
      {"a.webp", webp ? std::optional<std::string>("WEBP") : std::nullopt},
      {"a.gif", std::nullopt},
      {"a.velm", std::nullopt},
      {"a.png.txt", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(ImageFormatForName(name), format) << name;
}

}  // namespace
}  // namespace velmora
