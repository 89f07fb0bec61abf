#include "documents/CommentPath.h"

#include <vector>

namespace velmora {
namespace {

constexpr std::size_t kDroppedCharacters = 4;

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes in the UTF-8 sequence that starts with lead, 1 for a byte that starts
// no valid sequence.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Byte offsets at which the characters of text start. A byte that is not part
// of a well-formed sequence counts as one character of its own.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  std::size_t at = 0;
  while (at < text.size()) {
    starts.push_back(at);
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    for (std::size_t k = 1; k < length; ++k) {
      if (at + k >= text.size() || !IsContinuationByte(static_cast<unsigned char>(text[at + k]))) {
        length = 1;
        break;
      }
    }
    at += length;
  }
  return starts;
}

}  // namespace

std::string CommentPathFor(const std::string& path) {
  const auto starts = CharacterStarts(path);
  std::string base = path;
  if (starts.size() >= kDroppedCharacters) base.resize(starts[starts.size() - kDroppedCharacters]);
  return base + ".txt";
}

}  // namespace velmora
