/*
 * Packs the record's half-open gap ranges into one array and back; both ways walk the table in the
 * same order, so byte k returns to its own offset.
 */
#include "recording/GapBytes.h"

namespace velmora {
namespace {

constexpr std::size_t CountGapBytes() {
  std::size_t n = 0;
  for (const auto& gap : TaonFileRecord::Gaps) n += gap.end - gap.begin;
  return n;
}
// The unchecked gaps[k++] below relies on this total.
static_assert(CountGapBytes() == kGapByteCount);

}  // namespace

GapBytes TakeGapBytes(const RecordBuffer& buffer) {
  GapBytes gaps{};
  std::size_t k = 0;
  for (const auto& gap : TaonFileRecord::Gaps)
    for (std::size_t at = gap.begin; at < gap.end; ++at) gaps[k++] = buffer[at];
  return gaps;
}

void PutGapBytes(const GapBytes& gaps, RecordBuffer& buffer) {
  std::size_t k = 0;
  for (const auto& gap : TaonFileRecord::Gaps)
    for (std::size_t at = gap.begin; at < gap.end; ++at) buffer[at] = gaps[k++];
}

}  // namespace velmora
