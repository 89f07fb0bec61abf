/*
 * Reads and replaces a small text file that holds one document path. Reading changes the caller's
 * string only after open, read and close have gone through; writing sets it first, then hands its
 * bytes to ReplaceFileSafely.
 */
#include "documents/StartFile.h"

#include "documents/FileLayer.h"
#include "documents/SafeReplace.h"

namespace velmora {

std::string FirstLineOf(const std::string& text) {
  const auto lineFeed = text.find('\n');
  if (lineFeed == std::string::npos) return text;
  // The lineFeed > 0 test guards the index when the text begins with a line feed; "a\r\nb" has its
  // line feed at 2 and gives "a".
  const bool crBefore = lineFeed > 0 && text[lineFeed - 1] == '\r';
  return text.substr(0, crBefore ? lineFeed - 1 : lineFeed);
}

bool ReadStartFile(const std::string& startFilePath, std::string& StartFileText) {
  auto file = InputFile::Open(startFilePath, OpenStyle::Tested);
  if (!file) return false;
  const std::string line = FirstLineOf(file->ReadThroughFirstLineFeed());
  file->Close();
  StartFileText = line;
  return true;
}

void WriteStartFile(const std::string& startFilePath, const std::string& documentPath,
                    std::string& StartFileText, CreateFailure createFailure) {
  StartFileText = documentPath;
  ReplaceFileSafely(startFilePath, {StartFileText.data(), StartFileText.size()}, createFailure);
}

void CreateEmptyStartFile(const std::string& startFilePath) {
  ReplaceFileSafely(startFilePath, {}, CreateFailure::Strict);
}

}  // namespace velmora
