/*
 * Converts comment text between the memo's form and the file's bytes, and loads and replaces that
 * file. Loading takes all bytes, tests them as UTF-8 and otherwise widens them from Latin-1, then
 * unifies the line breaks. The encoding found travels in LoadedComment, and the caller has to hand
 * it to SaveComment for the file to keep it. Saving sets the line breaks first, then the encoding,
 * then replaces the file.
 */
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
    // Steps over the LF of a pair while c still holds the CR, so the pair yields one break:
    // "a\r\n\r" gives two breaks, not three.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') result += lineBreak;
    else result += c;
  }
  return result;
}

unsigned char ByteAt(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at i, 0 when there is none: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t SequenceAt(const std::string& s, std::size_t i) {
  const unsigned char b = ByteAt(s, i);
  if (b < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because they could only begin two-byte forms of ASCII characters.
  if (b >= 0xC2 && b <= 0xDF) length = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    // E0 80 80 would spell U+0000 in three bytes; from A0 on the value is at least U+0800, the
    // first that needs three.
    if (b == 0xE0) low = 0xA0;
    // ED A0 80 would be U+D800, the first surrogate.
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  if (ByteAt(s, i + 1) < low || ByteAt(s, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!IsContinuation(ByteAt(s, i + k))) return 0;
  return length;
}

}  // namespace

std::string CommentTextFromFile(const std::string& fileText) { return WithLineBreaks(fileText, "\n"); }

std::string CommentFileText(const std::string& memoText) { return WithLineBreaks(memoText, "\r\n"); }

bool IsValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      // For E9, the top two bits give C3 and the low six give A9, so the character becomes C3 A9.
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

std::optional<std::string> Utf8ToLatin1(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = ByteAt(text, i);
    if (b < 0x80) {
      bytes += static_cast<char>(b);
    } else if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size() && IsContinuation(ByteAt(text, i + 1))) {
      // The reverse of Latin1ToUtf8: C3 A9 gives (3 << 6) | 29 hex, which is E9. Leads C2 and C3
      // alone cover 80 to FF.
      bytes += static_cast<char>(((b & 0x03) << 6) | (ByteAt(text, i + 1) & 0x3F));
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<LoadedComment> LoadComment(const std::string& commentPath) {
  auto file = InputFile::Open(commentPath, OpenStyle::Tested);
  if (!file) return std::nullopt;
  const std::string bytes = file->ReadAll();
  file->Close();
  // UTF-8 has to be tried first, since Latin-1 accepts any bytes. Plain ASCII and an empty file
  // count as UTF-8.
  if (IsValidUtf8(bytes)) return LoadedComment{CommentTextFromFile(bytes), CommentEncoding::Utf8};
  return LoadedComment{CommentTextFromFile(Latin1ToUtf8(bytes)), CommentEncoding::Latin1};
}

void SaveComment(const std::string& commentPath, const std::string& memoText, CommentEncoding encoding) {
  std::string bytes = CommentFileText(memoText);
  if (encoding == CommentEncoding::Latin1) {
    if (auto latin1 = Utf8ToLatin1(bytes)) bytes = std::move(*latin1);
  }
  ReplaceFileSafely(commentPath, {bytes.data(), bytes.size()});
}

}  // namespace velmora
