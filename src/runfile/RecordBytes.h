#pragma once
// A recording's checkpoints and changes as the byte strings a run file
// stores, and read back. Reading checks every string, so a damaged file is
// refused instead of restoring a state no run could have.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "recording/ChangeLog.h"
#include "recording/Checkpoints.h"

namespace velmora {

using Bytes = std::vector<std::uint8_t>;

// Eight bytes: the edition (0 2010B, 1 2010), Blockade, Cool, Taoscope, and
// the switches "PE, E-out", "PES1-out", "PES2-out", "v-PE or E" (0 or 1).
Bytes OptionBytes(const StepOptions& options);
std::optional<StepOptions> OptionsFrom(std::span<const std::uint8_t> bytes);
inline constexpr std::size_t kOptionBytes = 8;

// A kind byte (0 options, 1 state diff, 2 fault), then the options, the
// diff's runs or the fault's message.
Bytes ChangeBytes(const Change& change);
std::optional<Change> ChangeFrom(std::int64_t afterStep, std::span<const std::uint8_t> bytes);

// A byte telling whether options follow, the options (or eight zeros), then
// the checkpoint's own bytes.
Bytes CheckpointBytes(const Checkpoint& checkpoint);
std::optional<Checkpoint> CheckpointFrom(std::int64_t step, std::span<const std::uint8_t> bytes);

}  // namespace velmora
