/*
 * Finds the byte runs that turn one state image into another, and writes such runs back into an
 * image. Runs hold the new bytes themselves, so applying them needs no old image and applying them
 * twice changes nothing more. Bytes read from elsewhere go through RunsFit, by way of FromRuns or
 * called directly, before ApplyRuns may have them.
 */
#include "recording/StateDiff.h"

#include <cassert>
#include <cstring>

namespace velmora {
namespace {

static_assert(kStateImageBytes <= 0xFFFF, "run offsets and lengths are 16-bit");

// Equal stretches shorter than a run's header are cheaper kept inside the run.
constexpr std::size_t kRunHeaderBytes = 4;

void PutWord(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::size_t WordAt(const std::uint8_t* in) { return static_cast<std::size_t>(in[0] | (in[1] << 8)); }

}  // namespace

StateDiff StateDiff::Between(const StateImage& from, const StateImage& to) {
  StateDiff diff;
  std::size_t at = 0;
  while (at < kStateImageBytes) {
    if (from[at] == to[at]) {
      ++at;
      continue;
    }
    // A run from `at` up to the first stretch of kRunHeaderBytes equal bytes.
    std::size_t end = at + 1, equal = 0;
    // With only bytes 10 and 13 differing, the two equal ones between are kept: one run at 10 of
    // length 4, 8 bytes instead of 10 for two runs. `end` stays behind the last differing byte, so
    // trailing equal bytes are not stored.
    for (std::size_t k = end; k < kStateImageBytes && equal < kRunHeaderBytes; ++k) {
      if (from[k] == to[k]) {
        ++equal;
      } else {
        equal = 0;
        end = k + 1;
      }
    }
    PutWord(diff.encoded_, at);
    PutWord(diff.encoded_, end - at);
    diff.encoded_.insert(diff.encoded_.end(), to.begin() + static_cast<std::ptrdiff_t>(at),
                         to.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  diff.encoded_.shrink_to_fit();
  return diff;
}

bool StateDiff::RunsFit(std::span<const std::uint8_t> runs) {
  std::size_t k = 0;
  while (k < runs.size()) {
    if (k + kRunHeaderBytes > runs.size()) return false;
    const std::size_t offset = WordAt(&runs[k]), length = WordAt(&runs[k + 2]);
    // The header is known to be complete before it is read. A run of length 0 passes and still
    // moves k on by 4, so the loop ends.
    if (offset + length > kStateImageBytes || k + kRunHeaderBytes + length > runs.size()) return false;
    k += kRunHeaderBytes + length;
  }
  return true;
}

std::optional<StateDiff> StateDiff::FromRuns(std::span<const std::uint8_t> runs) {
  if (!RunsFit(runs)) return std::nullopt;
  StateDiff diff;
  diff.encoded_.assign(runs.begin(), runs.end());
  return diff;
}

void StateDiff::ApplyRuns(std::span<const std::uint8_t> runs, StateImage& image) {
  std::size_t k = 0;
  while (k < runs.size()) {
    // Asserts vanish under NDEBUG: fitting runs are the caller's duty.
    assert(k + kRunHeaderBytes <= runs.size());
    const std::size_t offset = WordAt(&runs[k]), length = WordAt(&runs[k + 2]);
    assert(offset + length <= kStateImageBytes && k + kRunHeaderBytes + length <= runs.size());
    std::memcpy(image.data() + offset, &runs[k + kRunHeaderBytes], length);
    k += kRunHeaderBytes + length;
  }
}

}  // namespace velmora
