#pragma once
// Reads a run file whole: its frames, and its checkpoints and changes as a
// Recording whose every step Seek recomputes bit for bit. A file that is
// not HDF5, an HDF5 file of another program or a damaged or truncated one
// is refused with RunFileError naming the file; a file cut off while its
// writer ran gives what its last flush left.
//
// A window opens a run into its own recording with ReadRunFile(path) and
// takes `recording` (and the frames' steps for its timeline); it saves
// one with RunFileWriter and WriteRecording.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "documents/RecordBuffer.h"
#include "recording/Recording.h"
#include "recording/Replayer.h"

namespace velmora {

struct RunFrames {
  std::vector<std::int64_t> steps;
  std::vector<long double> times;
  // frames x 60 x 3, taon 1 first.
  std::vector<long double> positions, velocities;
  // frames x 60: each taon's Present byte.
  std::vector<std::uint8_t> present;

  std::size_t Count() const { return steps.size(); }
};

struct EndingFault {
  std::int64_t step = 0;  // the step that faulted
  std::string message;
};

struct RunFile {
  std::string path;
  std::string creator, creatorVersion;
  Recording recording;
  RunFrames frames;
  std::array<std::int32_t, kMaxTaons> species{};  // group 1..3 of taon i at i - 1
  RecordBuffer startDocument;
  std::optional<EndingFault> endingFault;
};

// Frames::None leaves `frames` empty (a step recomputed needs none of them,
// and a long run's frames may be far more than memory holds).
enum class Frames { All, None };
RunFile ReadRunFile(const std::string& path, Frames frames = Frames::All);

// Step `step` of the run, recomputed with `engine`; a step outside the
// recording, or a recording that does not recompute (a damaged file),
// throws RunFileError.
SeenStep SeekRun(const RunFile& run, std::int64_t step, StepEngine& engine);

}  // namespace velmora
