#pragma once
// The bytes in which one state image differs from another, as runs of
// (offset, length, new bytes). A change made between two steps is kept as
// the difference it makes, a few bytes for a new Dt or one edited taon.

#include <cstdint>
#include <span>
#include <vector>

#include "recording/StateImage.h"

namespace velmora {

class StateDiff {
 public:
  // The runs that turn `from` into `to`.
  static StateDiff Between(const StateImage& from, const StateImage& to);

  void ApplyTo(StateImage& image) const { ApplyRuns(encoded_, image); }
  bool empty() const { return encoded_.empty(); }
  // The runs as bytes: per run a 16-bit offset, a 16-bit length (both
  // little-endian) and the new bytes.
  const std::vector<std::uint8_t>& Encoded() const { return encoded_; }

  // Applies runs in the form of Encoded().
  static void ApplyRuns(std::span<const std::uint8_t> runs, StateImage& image);

 private:
  std::vector<std::uint8_t> encoded_;
};

}  // namespace velmora
