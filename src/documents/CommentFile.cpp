#include "documents/CommentFile.h"

#include "documents/FileLayer.h"
#include "documents/SafeReplace.h"

namespace velmora {
namespace {

// Copies text with every CR LF, lone CR and lone LF replaced by lineBreak.
std::string WithLineBreaks(const std::string& text, const char* lineBreak) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') result += lineBreak;
    else result += c;
  }
  return result;
}

}  // namespace

std::string CommentTextFromFile(const std::string& fileText) { return WithLineBreaks(fileText, "\n"); }

std::string CommentFileText(const std::string& memoText) { return WithLineBreaks(memoText, "\r\n"); }

std::optional<std::string> LoadComment(const std::string& commentPath) {
  auto file = InputFile::Open(commentPath, OpenStyle::Tested);
  if (!file) return std::nullopt;
  std::string text = file->ReadAll();
  file->Close();
  return CommentTextFromFile(text);
}

void SaveComment(const std::string& commentPath, const std::string& memoText) {
  const std::string bytes = CommentFileText(memoText);
  ReplaceFileSafely(commentPath, {bytes.data(), bytes.size()});
}

}  // namespace velmora
