#pragma once
// Where a run file keeps what: the H5MD 1.1 layout that other tools read
// (/h5md, /particles/taons with box, position, velocity, the presence of
// each taon and the species), and under /parameters/velmora what makes
// every step recomputable. The writer and the reader both name things from
// here only.

#include <cstdint>

namespace velmora::layout {

inline constexpr std::int64_t kH5mdVersion[] = {1, 1};
// The version of what /parameters/velmora holds; a reader refuses others.
inline constexpr std::int64_t kFormat = 1;

inline constexpr const char* kH5md = "h5md";
inline constexpr const char* kAuthor = "author";
inline constexpr const char* kCreator = "creator";
// The creator name every program of the system writes begins with this.
inline constexpr const char* kCreatorPrefix = "velmora";

inline constexpr const char* kParticles = "particles";
inline constexpr const char* kTaons = "taons";  // the particle group under /particles
inline constexpr const char* kBox = "box";
inline constexpr const char* kSpecies = "species";  // group number 1..3 of each taon

// Time-dependent elements: value [frames][60][3] (or [frames][60] for
// present), with the step and time datasets of position shared by hard links.
inline constexpr const char* kPosition = "position";
inline constexpr const char* kVelocity = "velocity";
inline constexpr const char* kPresent = "present";
inline constexpr const char* kValue = "value";
inline constexpr const char* kStep = "step";
inline constexpr const char* kTime = "time";

inline constexpr const char* kParameters = "parameters";
inline constexpr const char* kVelmora = "velmora";
// Attributes of /parameters/velmora.
inline constexpr const char* kFormatAttribute = "format";
inline constexpr const char* kLastStep = "last_step";      // the last step the recording reaches
inline constexpr const char* kEdition = "edition";         // of the first step: "2010B" or "2010"
inline constexpr const char* kSwitches = "switches";       // names of the switches on at the first step
inline constexpr const char* kFaultStep = "fault_step";    // the step whose fault ended the run, if one did
inline constexpr const char* kFaultMessage = "fault_message";
// Datasets and groups of /parameters/velmora.
inline constexpr const char* kStartDocument = "start_document";  // the 3784 bytes of the first state
inline constexpr const char* kCheckpoints = "checkpoints";
inline constexpr const char* kChanges = "changes";
// In each of kCheckpoints and kChanges: per record its step, the end of
// its bytes in `bytes` (the first starts at 0) and the bytes themselves.
inline constexpr const char* kRecordEnd = "end";
inline constexpr const char* kRecordBytes = "bytes";

// Frames per chunk of the frame datasets, rows per chunk of the others.
inline constexpr std::uint64_t kFrameChunk = 16;
inline constexpr std::uint64_t kRowChunk = 1024;
inline constexpr std::uint64_t kByteChunk = 65536;

}  // namespace velmora::layout
