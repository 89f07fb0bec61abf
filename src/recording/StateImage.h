#pragma once
// The bytes of everything a later step reads or a shown step shows: the
// taon state (TaonCount, Present, the eleven document values, the committed,
// Next and Display arrays) and the document's gap bytes, every real as its
// 10 value bytes. The window's flags (Stopped, ShowTime) are not in it, and
// StepCount is the recording's step number.
//
// The committed part comes first; the nine working arrays (Next, Display)
// follow, so a state whose working copies equal their committed values is
// its committed part and nothing else (see Checkpoints).

#include <array>
#include <cstddef>
#include <cstdint>

#include "recording/GapBytes.h"
#include "simulation/TaonState.h"

namespace velmora {

inline constexpr std::size_t kArrayImageBytes = kMaxTaons * 10;
// TaonCount, Present, gap bytes, the document values, the six committed arrays.
inline constexpr std::size_t kCommittedImageBytes = 4 + kMaxTaons + kGapByteCount + 11 * 10 + 6 * kArrayImageBytes;
inline constexpr std::size_t kStateImageBytes = kCommittedImageBytes + 9 * kArrayImageBytes;

using StateImage = std::array<std::uint8_t, kStateImageBytes>;

StateImage ImageOf(const TaonState& state, const GapBytes& gaps);

// Sets every member the image holds; Stopped, ShowTime and StepCount keep
// their values.
void RestoreImage(const StateImage& image, TaonState& state, GapBytes& gaps);

// Sets the working arrays of the image from the committed ones (Next and
// Display from the positions, NextVelo from the velocities), for every taon.
void SyncWorkingPart(StateImage& image);

}  // namespace velmora
