#pragma once
// The record buffer's bytes that no state variable fills (TaonFileRecord's
// gaps). A document written at a past step carries the gap bytes the buffer
// held then, so a recording keeps them beside the state.

#include <array>
#include <cstdint>

#include "documents/RecordBuffer.h"

namespace velmora {

inline constexpr std::size_t kGapByteCount = 14;
using GapBytes = std::array<std::uint8_t, kGapByteCount>;

GapBytes TakeGapBytes(const RecordBuffer& buffer);
void PutGapBytes(const GapBytes& gaps, RecordBuffer& buffer);

}  // namespace velmora
