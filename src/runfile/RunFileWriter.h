#pragma once
// Writes a run file while a run goes (the runner) or all at once (a saved
// recording): the frames asked for, the checkpoints and the changes. HDF5
// keeps what it is given in memory; FlushIfDue hands it to the system at
// least once a second, so a writer killed at any moment leaves the frames
// up to the last flush (HDF5 1.10 gives no guarantee; see the README).
//
// A run with the Recorder: Start's checkpoint and every later one, every
// change, in the order the recording got them (WriteRecording does this
// for a whole recording).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/RecordBuffer.h"
#include "recording/Recording.h"
#include "simulation/StepRules.h"

namespace velmora {

struct RunFileInfo {
  std::string creator;  // the program's name, "velmora-batch", ...
  std::string author;   // who ran it
};

// Where a writer puts its file: on disk as it goes (a run's --run-file,
// which a later reader may open while it grows), or in memory, handed out
// whole by CloseToImage (a file replaced only once it is complete).
enum class RunFileStorage { Disk, Memory };

class RunFileWriter {
 public:
  // Creates the file (replacing one that is there) with the H5MD header,
  // the box, the species of `start` and the parameters: `start` and
  // `startDocument` (its record, gap bytes included) are the first state,
  // `firstOptions` the options of its first step. RunFileError or IoError.
  // With RunFileStorage::Memory nothing is written to `path`, which only
  // names the file in messages.
  RunFileWriter(const std::string& path, const RunFileInfo& info, const TaonState& start,
                const RecordBuffer& startDocument, const StepOptions& firstOptions,
                RunFileStorage storage = RunFileStorage::Disk);
  ~RunFileWriter();
  RunFileWriter(const RunFileWriter&) = delete;
  RunFileWriter& operator=(const RunFileWriter&) = delete;

  // A frame: the committed positions and velocities and the presence of
  // every taon at `step`, `time` being the sum of the Dt of the steps done.
  void AddFrame(const TaonState& st, std::int64_t step, long double time);
  void AddCheckpoint(const Checkpoint& checkpoint);
  void AddChange(const Change& change);
  // The recording reaches step `step` (written with the next flush).
  void SetLastStep(std::int64_t step);
  // The run ended with this fault in step `step` (not part of the
  // recording: a run on from the last step would meet it again).
  void NoteEndingFault(std::int64_t step, const std::string& message);

  // Flushes when a second has passed since the last flush.
  void FlushIfDue();
  void Flush();
  // Flushes and closes; a failure is reported.
  void Close();
  // A writer in memory: the whole file's bytes, then closed.
  std::vector<char> CloseToImage();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Every checkpoint and change of `recording`, and its last step.
void WriteRecording(RunFileWriter& writer, const Recording& recording);

// A window's File > Save Run: a whole started recording as a run file at
// `path`, with a frame every `every` steps from its first step, each
// recomputed with `engine`. RunFileError, IoError, or RecordingMismatch
// for a recording that does not recompute. The file is made in memory and
// replaces the one at `path` only when whole, as documents do: a save
// that fails leaves the old file as it was.
void SaveRecording(const std::string& path, const RunFileInfo& info, const Recording& recording,
                   std::int64_t every, StepEngine& engine);

}  // namespace velmora
