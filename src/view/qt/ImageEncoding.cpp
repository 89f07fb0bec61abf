/*
 * Makes blank pictures, turns pictures into encoded or raw bytes, and picks an encoder by file
 * name. The functions share no state. A format that ImageFormatForName returns can go straight to
 * EncodeImage, since Qt has been asked whether it writes it.
 */
#include "ImageEncoding.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <QBuffer>
#include <QImageWriter>

namespace velmora {

namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The extension of the last part of the path, lower case; empty for none.
std::string ExtensionOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  // Cutting at the slash first keeps a dot in a directory from counting: "runs.v2/shot" has no
  // extension.
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A leading dot starts a hidden name, so ".png" has no extension and ends up as PNG.
  if (dot == std::string::npos || dot == 0) return {};
  std::string extension = name.substr(dot + 1);
  // tolower is undefined for negative values, hence the unsigned char for non-ASCII bytes.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

bool QtWrites(const char* format) {
  return QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower());
}

}  // namespace

QImage NewBlackImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) throw ImageError("Not enough memory for a " + SizeText(width, height) + " picture");
  image.fill(Qt::black);
  return image;
}

std::string RgbBytes(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
  std::string bytes;
  bytes.reserve(rowBytes * static_cast<std::size_t>(rgb.height()));
  // Qt pads scan lines to 4 bytes: at width 5 a row holds 15 bytes of pixels in 16, so each row is
  // copied without its tail.
  for (int y = 0; y < rgb.height(); ++y) bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
  return bytes;
}

QByteArray EncodeImage(const QImage& image, const char* format) {
  if (image.isNull()) throw ImageError("No picture to encode (not enough memory for it)");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image) || bytes.isEmpty())
    throw ImageError("The " + std::string(format) + " encoder failed on a " +
                     SizeText(image.width(), image.height()) + " picture: " +
                     writer.errorString().toStdString());
  return bytes;
}

std::optional<std::string> ImageFormatForName(const std::string& fileName) {
  static const std::pair<const char*, const char*> kFormats[] = {
      {"", "PNG"}, {"png", "PNG"}, {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"webp", "WEBP"}};
  const std::string extension = ExtensionOf(fileName);
  // "webp" without its plugin matches no other entry and falls through to nullopt.
  for (const auto& [name, format] : kFormats)
    if (extension == name && QtWrites(format)) return format;
  return std::nullopt;
}

}  // namespace velmora
