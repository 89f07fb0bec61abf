#pragma once
// Pictures as file bytes: a new image whose memory is checked, the image
// encoded in a format with the encoder's result checked, and the format a
// file name asks for. A picture that cannot be had or encoded is an
// ImageError with words for the reason, never an empty file.

#include <optional>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QImage>

namespace velmora {

class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A black 32-bit image of the size; ImageError when its memory cannot be had.
QImage NewBlackImage(int width, int height);

// The image in `format` ("PNG", "JPEG", "WEBP"); ImageError for a null image
// or a failing encoder. Never empty.
QByteArray EncodeImage(const QImage& image, const char* format);

// The image's pixels as a film encoder takes them: red, green and blue
// bytes, row by row from the top, with no padding between rows.
std::string RgbBytes(const QImage& image);

// The format the name's extension asks for: PNG for .png or no extension,
// JPEG for .jpg and .jpeg, WEBP for .webp where Qt's plugin for it is
// installed; nullopt for any other extension.
std::optional<std::string> ImageFormatForName(const std::string& fileName);

}  // namespace velmora
