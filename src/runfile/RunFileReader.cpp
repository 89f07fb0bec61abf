/*
 * Turns a run file on disk into a RunFile in memory and recomputes single steps from it.
 * ReadRunFile first settles that the path is a regular HDF5 file with Velmora's creator name and a
 * known format, and reads the content after that. Series that a stopped writer left at different
 * lengths are cut to the rows they share. Checkpoints and changes, stored as two separate record
 * groups, are merged by step into one Recording, and SeekRun later works from that Recording
 * without opening the file again.
 */
#include "runfile/RunFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Hdf5.h"
#include "documents/FileLayer.h"
#include "recording/StateImage.h"
#include "runfile/RecordBytes.h"
#include "runfile/RunFileError.h"
#include "runfile/RunFileLayout.h"

namespace velmora {

namespace {

using hdf5::File;
using hdf5::Handle;
using hdf5::Series;

// The file is there, readable and a regular file: else the file layer's
// own error, as for a document.
void CheckReadable(const std::string& path) {
  int fd;
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. An open broken off by a signal is tried again.
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::OpenExisting, errno, path);
  struct stat info {};
  // errno is taken before close can overwrite it. A directory is reported as EISDIR, and a FIFO,
  // socket or device as ENXIO, though fstat itself succeeded.
  const int err = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? 0 : ENXIO;
  ::close(fd);
  if (err != 0) RaiseIoError(FileStep::OpenExisting, err, path);
}

[[noreturn]] void NotOurs(const std::string& path) {
  throw RunFileError(path, "an HDF5 file, but no run file of Velmora");
}

[[noreturn]] void Damaged(const std::string& path, const std::string& what) {
  throw RunFileError(path, "a damaged run file: " + what);
}

File OpenFile(const std::string& path) {
  hdf5::Quiet();
  CheckReadable(path);
  const htri_t isHdf5 = H5Fis_hdf5(path.c_str());
  hdf5::LastMessage();
  // The test gives 0 for a file of another kind and a negative value when it fails; both end here,
  // so a failing H5Fopen below means a file that has the HDF5 signature but does not open.
  if (isHdf5 <= 0) throw RunFileError(path, "not an HDF5 file");
  const hid_t id = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
  if (id < 0) hdf5::Fail(path, "a damaged or truncated HDF5 file");
  return File(Handle(id), path);
}

// /h5md/creator names a program of the system and /parameters/velmora is
// in a form this reader knows.
Handle OpenOwnParameters(const File& file, RunFile& run) {
  if (!file.Has(file.id(), layout::kH5md) || !file.Has(file.id(), layout::kParameters)) NotOurs(file.path());
  const Handle h5md = file.OpenGroup(file.id(), layout::kH5md);
  if (!file.Has(h5md.get(), layout::kCreator)) NotOurs(file.path());
  const Handle creator = file.OpenGroup(h5md.get(), layout::kCreator);
  if (H5Aexists(creator.get(), "name") <= 0) NotOurs(file.path());
  run.creator = file.ReadText(creator.get(), "name");
  // rfind with position 0 matches at the start of the name only: "velmora-run" passes, "my
  // velmora" does not. A missing version, by contrast, is accepted and left empty.
  if (run.creator.rfind(layout::kCreatorPrefix, 0) != 0) NotOurs(file.path());
  run.creatorVersion = H5Aexists(creator.get(), "version") > 0 ? file.ReadText(creator.get(), "version") : "";
  const Handle parameters = file.OpenGroup(file.id(), layout::kParameters);
  if (!file.Has(parameters.get(), layout::kVelmora)) NotOurs(file.path());
  Handle own = file.OpenGroup(parameters.get(), layout::kVelmora);
  const std::int64_t format = file.ReadInt(own.get(), layout::kFormatAttribute);
  if (format != layout::kFormat)
    throw RunFileError(file.path(), "a run file of format " + std::to_string(format) + ", which this " +
                                        "version does not read");
  return own;
}

// The chunks are the writer's: HDF5 1.10 reads past its buffers for some
// damaged chunk layouts instead of refusing them.
bool ChunksAreOurs(const File& file, const Series& series, const std::vector<hsize_t>& rowShape) {
  const Handle properties = file.Checked(H5Dget_create_plist(series.id()), "dataset properties");
  if (H5Pget_layout(properties.get()) != H5D_CHUNKED) return false;
  // A chunk has one dimension more than a row, the leading one counting rows. Positions have the
  // row shape {60, 3}, so their chunk must be {16, 60, 3}; a dataset of another rank fails the
  // comparison with chunk.size().
  std::vector<hsize_t> chunk(rowShape.size() + 1);
  if (H5Pget_chunk(properties.get(), static_cast<int>(chunk.size()), chunk.data()) != static_cast<int>(chunk.size()))
    return false;
  const hsize_t rows = chunk[0];
  chunk.erase(chunk.begin());
  // The leading dimension may be any of the three chunk lengths of the layout, whichever series it
  // is; the rest must equal the row shape exactly.
  return chunk == rowShape &&
         (rows == layout::kFrameChunk || rows == layout::kRowChunk || rows == layout::kByteChunk);
}

// An empty rowShape stands for one value per row, since the product then stays 1; {60, 3} gives
// 180. Both the row size and the chunks are checked before a row is read.
Series OpenSeries(const File& file, hid_t parent, const char* name, std::vector<hsize_t> rowShape) {
  Series series = Series::Open(file, parent, name);
  hsize_t expected = 1;
  for (hsize_t n : rowShape) expected *= n;
  if (series.RowSize() != expected || !ChunksAreOurs(file, series, rowShape))
    Damaged(file.path(), std::string("dataset ") + name + " has another shape");
  return series;
}

template <class T>
std::vector<T> ReadRows(const Series& series, hsize_t rows, hid_t type) {
  // The rows lie one after another in a flat vector: two frames of positions give 2 * 180 = 360
  // values.
  std::vector<T> out(rows * series.RowSize());
  series.Read(out.data(), 0, rows, type);
  return out;
}

// With Frames::None the series are still opened and their shapes checked, but zero rows are read,
// so a file with misshapen frame datasets is refused in either mode. Steps and times come from the
// position group, whose datasets the other two groups link to.
RunFrames ReadFrames(const File& file, Frames wanted) {
  const Handle particles = file.OpenGroup(file.id(), layout::kParticles);
  const Handle taons = file.OpenGroup(particles.get(), layout::kTaons);
  const Handle position = file.OpenGroup(taons.get(), layout::kPosition);
  const Handle velocity = file.OpenGroup(taons.get(), layout::kVelocity);
  const Handle present = file.OpenGroup(taons.get(), layout::kPresent);
  const Series p = OpenSeries(file, position.get(), layout::kValue, {kMaxTaons, 3});
  const Series v = OpenSeries(file, velocity.get(), layout::kValue, {kMaxTaons, 3});
  const Series a = OpenSeries(file, present.get(), layout::kValue, {kMaxTaons});
  const Series s = OpenSeries(file, position.get(), layout::kStep, {});
  const Series t = OpenSeries(file, position.get(), layout::kTime, {});
  // A writer cut off may have grown some series further than others.
  const hsize_t n = wanted == Frames::None ? 0 : std::min({p.Rows(), v.Rows(), a.Rows(), s.Rows(), t.Rows()});
  RunFrames frames;
  frames.positions = ReadRows<long double>(p, n, H5T_NATIVE_LDOUBLE);
  frames.velocities = ReadRows<long double>(v, n, H5T_NATIVE_LDOUBLE);
  frames.present = ReadRows<std::uint8_t>(a, n, H5T_NATIVE_UINT8);
  frames.steps = ReadRows<std::int64_t>(s, n, H5T_NATIVE_INT64);
  frames.times = ReadRows<long double>(t, n, H5T_NATIVE_LDOUBLE);
  return frames;
}

std::array<std::int32_t, kMaxTaons> ReadSpecies(const File& file) {
  const Handle particles = file.OpenGroup(file.id(), layout::kParticles);
  const Handle taons = file.OpenGroup(particles.get(), layout::kTaons);
  const Handle dataset = file.OpenDataset(taons.get(), layout::kSpecies);
  const Handle space = file.Checked(H5Dget_space(dataset.get()), "species space");
  // The buffer below has a fixed size and H5Dread with H5S_ALL fills in the whole dataset, so the
  // number of points must match before the read.
  if (H5Sget_simple_extent_npoints(space.get()) != kMaxTaons) Damaged(file.path(), "species has another shape");
  std::array<std::int32_t, kMaxTaons> species{};
  file.Checked(H5Dread(dataset.get(), H5T_NATIVE_INT32, H5S_ALL, H5S_ALL, H5P_DEFAULT, species.data()), "species");
  return species;
}

RecordBuffer ReadStartDocument(const File& file, hid_t own) {
  const Handle dataset = file.OpenDataset(own, layout::kStartDocument);
  const Handle space = file.Checked(H5Dget_space(dataset.get()), "start document space");
  // As with the species, the size is checked first because the read goes straight into a buffer of
  // fixed size.
  if (H5Sget_simple_extent_npoints(space.get()) != static_cast<hssize_t>(RecordBuffer::size()))
    Damaged(file.path(), "the start document is not " + std::to_string(RecordBuffer::size()) + " bytes");
  RecordBuffer buffer;
  file.Checked(H5Dread(dataset.get(), H5T_NATIVE_UINT8, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.data()),
               "start document");
  return buffer;
}

struct ByteRecord {
  std::int64_t step;
  Bytes bytes;
};

// The records whose step, end and bytes all made it to the file.
std::vector<ByteRecord> ReadRecords(const File& file, hid_t own, const char* name) {
  const Handle group = file.OpenGroup(own, name);
  const Series s = OpenSeries(file, group.get(), layout::kStep, {});
  const Series e = OpenSeries(file, group.get(), layout::kRecordEnd, {});
  const Series b = OpenSeries(file, group.get(), layout::kRecordBytes, {});
  const hsize_t n = std::min(s.Rows(), e.Rows());
  const auto steps = ReadRows<std::int64_t>(s, n, H5T_NATIVE_INT64);
  const auto ends = ReadRows<std::uint64_t>(e, n, H5T_NATIVE_UINT64);
  // Counts the leading records that are complete. An end beyond the stored bytes, or one below the
  // end before it, stops the count, and later records are dropped too. With ends 10, 25, 40 and 30
  // bytes stored, kept is 2 and 25 bytes are read. Equal ends are allowed and give an empty
  // record.
  hsize_t kept = 0;
  while (kept < n && ends[kept] <= b.Rows() && (kept == 0 || ends[kept] >= ends[kept - 1])) ++kept;
  const auto bytes = ReadRows<std::uint8_t>(b, kept == 0 ? 0 : ends[kept - 1], H5T_NATIVE_UINT8);
  std::vector<ByteRecord> records;
  for (hsize_t k = 0; k < kept; ++k) {
    const std::uint64_t begin = k == 0 ? 0 : ends[k - 1];
    records.push_back({steps[k], Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(ends[k]))});
  }
  return records;
}

// The recording from its checkpoints and changes, in the order the
// Recorder gave them: at each step the checkpoint first, then the changes
// made after that step.
Recording BuildRecording(const std::string& path, const std::vector<ByteRecord>& checkpoints,
                         const std::vector<ByteRecord>& changes, std::int64_t lastStep) {
  if (checkpoints.empty()) Damaged(path, "no checkpoint");
  std::vector<Checkpoint> kept;
  for (const ByteRecord& r : checkpoints) {
    std::optional<Checkpoint> c = CheckpointFrom(r.step, r.bytes);
    // Checkpoint steps must rise strictly; two checkpoints at the same step are refused as well.
    // Changes may share a step.
    if (!c || (!kept.empty() && c->step <= kept.back().step)) Damaged(path, "a checkpoint does not read back");
    kept.push_back(std::move(*c));
  }
  Recording recording;
  TaonState state;
  GapBytes gaps{};
  kept.front().Restore(state, gaps);
  recording.Start(kept.front().step, state, gaps);
  // The first checkpoint has already served to start the recording, so the merge begins with the
  // second one, but with the first change.
  std::size_t c = 1, k = 0;
  std::int64_t last = kept.front().step;
  while (c < kept.size() || k < changes.size()) {
    // On equal steps the checkpoint goes first. Checkpoints at 0 and 100 with changes after 0, 100
    // and 130 come out as change 0, checkpoint 100, change 100, change 130.
    const bool checkpointNext = k == changes.size() || (c < kept.size() && kept[c].step <= changes[k].step);
    const std::int64_t step = checkpointNext ? kept[c].step : changes[k].step;
    // Catches changes whose steps go backwards, and also a change dated before the first
    // checkpoint, because last starts at that checkpoint's step.
    if (step < last) Damaged(path, "its records are out of order");
    recording.AddStep(last = step);
    if (checkpointNext) {
      recording.AddCheckpoint(std::move(kept[c++]));
    } else {
      std::optional<Change> change = ChangeFrom(step, changes[k++].bytes);
      if (!change) Damaged(path, "a change does not read back");
      recording.AddChange(std::move(*change));
    }
  }
  // The stored last step can lie beyond the last record, as steps without a change leave none, or
  // behind it. With records up to 120, a stored 100 gives 120 and a stored 150 gives 150.
  recording.AddStep(std::max(last, lastStep));
  return recording;
}

std::optional<EndingFault> ReadEndingFault(const File& file, hid_t own) {
  // A run that ended without a fault has no such attribute, so its absence is a normal result and
  // not damage.
  if (H5Aexists(own, layout::kFaultStep) <= 0) return std::nullopt;
  return EndingFault{file.ReadInt(own, layout::kFaultStep), file.ReadText(own, layout::kFaultMessage)};
}

}  // namespace

RunFile ReadRunFile(const std::string& path, Frames frames) {
  File file = OpenFile(path);
  RunFile run;
  run.path = path;
  // This comes before the other reads so that an HDF5 file of another program is reported as such,
  // and not as a damaged run file for lacking some dataset.
  const Handle own = OpenOwnParameters(file, run);
  run.frames = ReadFrames(file, frames);
  run.species = ReadSpecies(file);
  run.startDocument = ReadStartDocument(file, own.get());
  run.endingFault = ReadEndingFault(file, own.get());
  const std::int64_t last = file.ReadInt(own.get(), layout::kLastStep);
  run.recording = BuildRecording(path, ReadRecords(file, own.get(), layout::kCheckpoints),
                                 ReadRecords(file, own.get(), layout::kChanges), last);
  return run;
}

SeenStep SeekRun(const RunFile& run, std::int64_t step, StepEngine& engine) {
  const Recording& r = run.recording;
  // Both ends of the range are included. The check comes before Seek so that a wrong step number
  // gets its own message and is not taken for damage.
  if (step < r.FirstStep() || step > r.LastStep())
    throw RunFileError(run.path, "the run records steps " + std::to_string(r.FirstStep()) + " to " +
                                     std::to_string(r.LastStep()) + ", not step " + std::to_string(step));
  try {
    return Seek(r, step, engine);
  } catch (const RecordingMismatch& e) {
    throw RunFileError(run.path, "a damaged run file: step " + std::to_string(step) + " does not recompute (" +
                                     e.what() + ")");
  }
}

}  // namespace velmora
