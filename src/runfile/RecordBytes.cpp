/*
 * Turns step options, changes and checkpoints into byte strings and back. The writers take any
 * value; the readers give nullopt for bytes that break the form. Changes and checkpoints share the
 * options' encoding and StateDiff's check of runs. The step is not in the bytes, so the caller
 * keeps it and passes it back in.
 */
#include "runfile/RecordBytes.h"

#include "recording/StateImage.h"

namespace velmora {

namespace {

// These numbers are stored in files: a new kind needs a new number, and the old ones must keep
// theirs.
enum ChangeKind : std::uint8_t { kOptionsChange = 0, kStateChange = 1, kFaultChange = 2 };

std::optional<bool> Flag(std::uint8_t byte) {
  if (byte > 1) return std::nullopt;
  return byte == 1;
}

// The committed part of a checkpoint holds TaonCount first, little-endian.
bool TaonCountFits(std::span<const std::uint8_t> image) {
  // The top byte is shifted as unsigned, since it can reach the sign bit: four bytes of 255 give
  // -1, which is refused. The caller has checked that the bytes are there.
  const std::int32_t count = static_cast<std::int32_t>(image[0] | image[1] << 8 | image[2] << 16 |
                                                       static_cast<std::uint32_t>(image[3]) << 24);
  return count >= 0 && count <= kMaxTaons;
}

}  // namespace

Bytes OptionBytes(const StepOptions& o) {
  return {static_cast<std::uint8_t>(o.edition == Edition::Velmora2010 ? 1 : 0),
          o.Blockade,
          o.Cool,
          o.switches.taoscope,
          o.switches.group1Off,
          o.switches.group2Off,
          o.switches.group3Off,
          o.switches.vForm};
}

std::optional<StepOptions> OptionsFrom(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kOptionBytes) return std::nullopt;
  bool flags[kOptionBytes];
  for (std::size_t k = 0; k < kOptionBytes; ++k) {
    const std::optional<bool> flag = Flag(bytes[k]);
    if (!flag) return std::nullopt;
    flags[k] = *flag;
  }
  StepOptions o;
  o.edition = flags[0] ? Edition::Velmora2010 : Edition::Velmora2010B;
  o.Blockade = flags[1];
  o.Cool = flags[2];
  // The braces follow the member order of the switches, not the byte order: taoscope is byte 3 but
  // comes last. A change to either order must be made here too.
  o.switches = {flags[4], flags[5], flags[6], flags[7], flags[3]};
  // Eight valid flags can still contradict each other: Cool is refused for an edition that lacks
  // it.
  if (o.Cool && !RulesOf(o.edition).hasCool) return std::nullopt;
  return o;
}

Bytes ChangeBytes(const Change& change) {
  Bytes out;
  std::uint8_t kind;
  if (const auto* options = std::get_if<StepOptions>(&change.what)) {
    kind = kOptionsChange;
    out = OptionBytes(*options);
  } else if (const auto* diff = std::get_if<StateDiff>(&change.what)) {
    kind = kStateChange;
    out = diff->Encoded();
  } else {
    kind = kFaultChange;
    // std::get throws if the change holds another kind, so a newly added one cannot be stored as a
    // fault.
    const std::string& message = std::get<FaultMet>(change.what).message;
    out.assign(message.begin(), message.end());
  }
  out.insert(out.begin(), kind);
  return out;
}

std::optional<Change> ChangeFrom(std::int64_t afterStep, std::span<const std::uint8_t> bytes) {
  // Must come first, as subspan(1) needs at least one byte. A kind byte alone can be valid: an
  // empty diff or an empty fault message.
  if (bytes.empty()) return std::nullopt;
  const std::span<const std::uint8_t> payload = bytes.subspan(1);
  std::optional<Change> change(std::in_place);
  change->afterStep = afterStep;
  if (bytes[0] == kOptionsChange) {
    const std::optional<StepOptions> options = OptionsFrom(payload);
    if (!options) return std::nullopt;
    change->what.emplace<StepOptions>(*options);
  } else if (bytes[0] == kStateChange) {
    std::optional<StateDiff> diff = StateDiff::FromRuns(payload);
    if (!diff) return std::nullopt;
    change->what.emplace<StateDiff>(std::move(*diff));
  } else if (bytes[0] == kFaultChange) {
    change->what.emplace<FaultMet>(FaultMet{std::string(payload.begin(), payload.end())});
  } else {
    return std::nullopt;
  }
  return change;
}

Bytes CheckpointBytes(const Checkpoint& checkpoint) {
  // Eight zeros would also read as real options, so only the byte put in front tells that there
  // are none.
  Bytes out = checkpoint.options ? OptionBytes(*checkpoint.options) : Bytes(kOptionBytes, 0);
  out.insert(out.begin(), static_cast<std::uint8_t>(checkpoint.options ? 1 : 0));
  out.insert(out.end(), checkpoint.bytes.begin(), checkpoint.bytes.end());
  return out;
}

std::optional<Checkpoint> CheckpointFrom(std::int64_t step, std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHead = 1 + kOptionBytes;
  // This length check covers the fixed-size reads below, TaonCountFits among them.
  if (bytes.size() < kHead + kCommittedImageBytes) return std::nullopt;
  Checkpoint c{step, std::nullopt, {}};
  const std::optional<bool> hasOptions = Flag(bytes[0]);
  if (!hasOptions) return std::nullopt;
  if (*hasOptions && !(c.options = OptionsFrom(bytes.subspan(1, kOptionBytes)))) return std::nullopt;
  const std::span<const std::uint8_t> image = bytes.subspan(kHead);
  // What follows the committed part must be whole runs that fit the image; nothing at all also
  // passes.
  if (!TaonCountFits(image) || !StateDiff::RunsFit(image.subspan(kCommittedImageBytes))) return std::nullopt;
  c.bytes.assign(image.begin(), image.end());
  return c;
}

}  // namespace velmora
