#pragma once
// The bytes in which one state image differs from another, as runs of
// (offset, length, new bytes). A change made between two steps is kept as
// the difference it makes, a few bytes for a new Dt or one edited taon.

#include <cstdint>
#include <optional>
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

  // The diff of runs in the form of Encoded(), read back (from a run file):
  // nullopt when a run does not fit the image or the bytes end inside one.
  static std::optional<StateDiff> FromRuns(std::span<const std::uint8_t> runs);
  static bool RunsFit(std::span<const std::uint8_t> runs);

  // Applies runs in the form of Encoded().
  static void ApplyRuns(std::span<const std::uint8_t> runs, StateImage& image);

 private:
  std::vector<std::uint8_t> encoded_;
};

}  // namespace velmora
