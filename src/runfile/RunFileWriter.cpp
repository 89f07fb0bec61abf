/*
 * Writes a run as an HDF5 file, either step by step while it goes on or at once from a finished
 * Recording. The constructor lays out all groups and datasets; the Add methods then append rows,
 * and Flush stores the last step and pushes the data out, so that a file cut off later can still
 * be read up to there. SaveRecording builds the file in memory, recomputes the frames it needs
 * with Seek, and replaces the target when the image is complete. Close, or CloseToImage for a file
 * in memory, ends the writing.
 */
#include "runfile/RunFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <variant>

#include "Hdf5.h"
#include "documents/FileLayer.h"
#include "documents/RecordPacking.h"
#include "documents/SafeReplace.h"
#include "recording/Replayer.h"
#include "runfile/RecordBytes.h"
#include "runfile/RunFileLayout.h"
#include "simulation/DocumentValues.h"
#include "simulation/Edition.h"

namespace velmora {

namespace {

using hdf5::File;
using hdf5::Handle;
using hdf5::Series;
using Clock = std::chrono::steady_clock;

// The shortest time between two flushes made by FlushIfDue; a direct call of Flush does not wait
// for it.
constexpr auto kFlushInterval = std::chrono::milliseconds(1000);

// The file is made by the system first, so that a missing folder or a
// denied access gets the file layer's own message; a FIFO, socket or
// device would not hold a run file and is refused as the runner's other
// outputs refuse it.
void MakePlace(const std::string& path) {
  int fd;
  // There is no O_TRUNC here: an existing file keeps its content until H5Fcreate truncates it.
  // With O_NONBLOCK, a FIFO without a reader fails at once instead of blocking.
  do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) RaiseIoError(FileStep::Create, errno, path);
  struct stat info {};
  // Directories need no case of their own, since opening one for writing has already failed above.
  const int err = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : ENXIO;
  ::close(fd);
  if (err != 0) RaiseIoError(FileStep::Create, err, path);
}

// HDF5's core driver grows a file in memory by this much at a time.
constexpr std::size_t kMemoryIncrement = 4 << 20;

// For Disk the default access list is used and the path is made first. For Memory the path is not
// touched on disk and serves as the file's name.
Handle CreateFile(const std::string& path, RunFileStorage storage) {
  hdf5::Quiet();
  hid_t access = H5P_DEFAULT;
  Handle memory;
  if (storage == RunFileStorage::Disk) {
    MakePlace(path);
  } else {
    memory = Handle(H5Pcreate(H5P_FILE_ACCESS));
    // The last argument, 0, turns the backing store off: closing the file discards its content.
    // CloseToImage must therefore copy the bytes out before it closes.
    if (!memory.valid() || H5Pset_fapl_core(memory.get(), kMemoryIncrement, 0) < 0)
      hdf5::Fail(path, "the run file could not be made in memory");
    access = memory.get();
  }
  const hid_t id = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access);
  if (id < 0) hdf5::Fail(path, "the run file could not be made");
  return Handle(id);
}

// The scope is a choice of two and not a flag, so one of its names is in the list whatever the
// options are. With all flags false the list is just "gravoscope".
std::vector<std::string> SwitchNames(const StepOptions& o) {
  std::vector<std::string> names;
  if (o.Blockade) names.push_back("blockade");
  if (o.Cool) names.push_back("cool");
  names.push_back(o.switches.taoscope ? "taoscope" : "gravoscope");
  if (o.switches.group1Off) names.push_back("pe-e-out");
  if (o.switches.group2Off) names.push_back("pes1-out");
  if (o.switches.group3Off) names.push_back("pes2-out");
  if (o.switches.vForm) names.push_back("v-form");
  return names;
}

// Records of bytes in three series: step, end, bytes.
class RecordSeries {
 public:
  RecordSeries(const File& file, hid_t parent, const char* name) : group_(file.MakeGroup(parent, name)) {
    step_.emplace(Series::Create(file, group_.get(), layout::kStep, H5T_STD_I64LE, {}, layout::kRowChunk));
    end_.emplace(Series::Create(file, group_.get(), layout::kRecordEnd, H5T_STD_U64LE, {}, layout::kRowChunk));
    bytes_.emplace(Series::Create(file, group_.get(), layout::kRecordBytes, H5T_STD_U8LE, {}, layout::kByteChunk));
  }
  // Bytes first, then their end, then the step: a file cut between them
  // holds bytes no record claims, which a reader passes over.
  void Add(std::int64_t step, const Bytes& bytes) {
    bytes_->Append(bytes.data(), bytes.size(), H5T_NATIVE_UINT8);
    // Ends are running totals over the group and not lengths: records of 10 and 15 bytes get the
    // ends 10 and 25. The reader takes each record's beginning from the end before it.
    total_ += bytes.size();
    end_->Append(&total_, 1, H5T_NATIVE_UINT64);
    step_->Append(&step, 1, H5T_NATIVE_INT64);
  }

 private:
  Handle group_;
  std::optional<Series> step_, end_, bytes_;
  std::uint64_t total_ = 0;
};

}  // namespace

struct RunFileWriter::Impl {
  // Declared first and so destroyed last: the group handles and series below are gone before the
  // file is, even when the writer is dropped without Close.
  File file;
  Handle parameters;  // /parameters/velmora
  std::optional<Series> positions, velocities, present, steps, times;
  std::optional<RecordSeries> checkpoints, changes;
  // Held here and written as an attribute by Flush, so that a step without records costs no write
  // to the file.
  std::int64_t lastStep = 0;
  bool dirty = true;
  Clock::time_point lastFlush = Clock::now();

  Impl(const std::string& path, RunFileStorage storage) : file(CreateFile(path, storage), path) {}

  void WriteHeader(const RunFileInfo& info) {
    const Handle h5md = file.MakeGroup(file.id(), layout::kH5md);
    file.WriteInts(h5md.get(), "version", layout::kH5mdVersion);
    const Handle author = file.MakeGroup(h5md.get(), layout::kAuthor);
    file.WriteText(author.get(), "name", info.author);
    const Handle creator = file.MakeGroup(h5md.get(), layout::kCreator);
    // The reader accepts a file only if this name begins with layout::kCreatorPrefix, so
    // info.creator has to keep to that.
    file.WriteText(creator.get(), "name", info.creator);
    file.WriteText(creator.get(), "version", VELMORA_VERSION);
  }

  void WriteParticles(const TaonState& start) {
    const Handle particles = file.MakeGroup(file.id(), layout::kParticles);
    const Handle taons = file.MakeGroup(particles.get(), layout::kTaons);
    const Handle box = file.MakeGroup(taons.get(), layout::kBox);
    file.WriteInts(box.get(), "dimension", std::vector<std::int64_t>{3});
    file.WriteTexts(box.get(), "boundary", {"none", "none", "none"});
    WriteSpecies(taons.get(), start);
    const Handle position = file.MakeGroup(taons.get(), layout::kPosition);
    // Coordinates are stored in the machine's own long double, so writing does not round them;
    // Seek and the frames can then agree in every bit. The integer series have a fixed
    // little-endian type instead.
    positions.emplace(Series::Create(file, position.get(), layout::kValue, H5T_NATIVE_LDOUBLE, {kMaxTaons, 3},
                                     layout::kFrameChunk));
    steps.emplace(Series::Create(file, position.get(), layout::kStep, H5T_STD_I64LE, {}, layout::kRowChunk));
    times.emplace(Series::Create(file, position.get(), layout::kTime, H5T_NATIVE_LDOUBLE, {}, layout::kRowChunk));
    const Handle velocity = file.MakeGroup(taons.get(), layout::kVelocity);
    velocities.emplace(Series::Create(file, velocity.get(), layout::kValue, H5T_NATIVE_LDOUBLE, {kMaxTaons, 3},
                                      layout::kFrameChunk));
    const Handle presence = file.MakeGroup(taons.get(), layout::kPresent);
    present.emplace(
        Series::Create(file, presence.get(), layout::kValue, H5T_STD_U8LE, {kMaxTaons}, layout::kFrameChunk));
    // One step and one time dataset appear under all three elements, so AddFrame appends to them
    // once per frame and they cannot differ between elements. The links need the datasets made
    // above.
    for (hid_t group : {velocity.get(), presence.get()})
      for (const char* name : {layout::kStep, layout::kTime})
        file.Checked(H5Lcreate_hard(position.get(), name, group, name, H5P_DEFAULT, H5P_DEFAULT), "linking");
  }

  void WriteSpecies(hid_t taons, const TaonState& start) {
    std::int32_t species[kMaxTaons];
    // Taon numbers run from 1 and rows from 0. All kMaxTaons rows are filled, also those above
    // TaonCount, and the groups are those of the start state.
    for (int i = 1; i <= kMaxTaons; ++i) species[i - 1] = GroupOf(i, start.TaonCount);
    const hsize_t n = kMaxTaons;
    const Handle space = file.Checked(H5Screate_simple(1, &n, nullptr), "species space");
    const Handle dataset = file.Checked(
        H5Dcreate2(taons, layout::kSpecies, H5T_STD_I32LE, space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
        "species");
    file.Checked(H5Dwrite(dataset.get(), H5T_NATIVE_INT32, H5S_ALL, H5S_ALL, H5P_DEFAULT, species), "species");
  }

  void WriteParameters(const TaonState& start, const RecordBuffer& document, const StepOptions& options) {
    const Handle group = file.MakeGroup(file.id(), layout::kParameters);
    // Kept open in the member, because Flush and NoteEndingFault write attributes to this group
    // later on.
    parameters = file.MakeGroup(group.get(), layout::kVelmora);
    const hid_t p = parameters.get();
    file.WriteInts(p, layout::kFormatAttribute, std::vector<std::int64_t>{layout::kFormat});
    file.WriteInts(p, layout::kLastStep, std::vector<std::int64_t>{lastStep});
    // Each document value becomes an attribute under its own name, read from the start state
    // through the member pointer in the table.
    for (const DocumentValue& value : kDocumentValues) file.WriteExtended(p, value.name, start.*value.member);
    file.WriteText(p, layout::kEdition, options.edition == Edition::Velmora2010 ? "2010" : "2010B");
    file.WriteTexts(p, layout::kSwitches, SwitchNames(options));
    const hsize_t n = RecordBuffer::size();
    const Handle space = file.Checked(H5Screate_simple(1, &n, nullptr), "document space");
    const Handle dataset = file.Checked(H5Dcreate2(p, layout::kStartDocument, H5T_STD_U8LE, space.get(),
                                                   H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
                                        "start document");
    file.Checked(H5Dwrite(dataset.get(), H5T_NATIVE_UINT8, H5S_ALL, H5S_ALL, H5P_DEFAULT, document.data()),
                 "start document");
    checkpoints.emplace(file, p, layout::kCheckpoints);
    changes.emplace(file, p, layout::kChanges);
  }
};

RunFileWriter::RunFileWriter(const std::string& path, const RunFileInfo& info, const TaonState& start,
                             const RecordBuffer& startDocument, const StepOptions& firstOptions,
                             RunFileStorage storage)
    : impl_(std::make_unique<Impl>(path, storage)) {
  impl_->WriteHeader(info);
  impl_->WriteParticles(start);
  impl_->WriteParameters(start, startDocument, firstOptions);
  // From here on the file on disk has its full structure with zero rows. ReadRunFile still refuses
  // it until a first checkpoint has been added, as a recording cannot start without one.
  Flush();
}

// Defined here because unique_ptr needs the complete Impl to delete it. It does not call Flush, so
// a last step set since the last flush is written only if Close or Flush is called first.
RunFileWriter::~RunFileWriter() = default;

// Adds one row to each of the five frame series. The separate x, y and z arrays, indexed from 1,
// are woven into rows of three with taon 1 in row 0.
void RunFileWriter::AddFrame(const TaonState& st, std::int64_t step, long double time) {
  long double positions[kMaxTaons][3], velocities[kMaxTaons][3];
  for (int i = 1; i <= kMaxTaons; ++i) {
    const int k = i - 1;
    positions[k][0] = st.CoordX[i], positions[k][1] = st.CoordY[i], positions[k][2] = st.CoordZ[i];
    velocities[k][0] = st.VeloX[i], velocities[k][1] = st.VeloY[i], velocities[k][2] = st.VeloZ[i];
  }
  // The step last: a reader takes as many frames as every series holds.
  impl_->positions->Append(positions, 1, H5T_NATIVE_LDOUBLE);
  impl_->velocities->Append(velocities, 1, H5T_NATIVE_LDOUBLE);
  impl_->present->Append(st.Present.data(), 1, H5T_NATIVE_UINT8);
  impl_->times->Append(&time, 1, H5T_NATIVE_LDOUBLE);
  impl_->steps->Append(&step, 1, H5T_NATIVE_INT64);
  impl_->dirty = true;
}

// Checkpoints have to come in strictly rising steps, or the reader refuses the file. Their order
// relative to changes does not matter, since the two go to separate groups.
void RunFileWriter::AddCheckpoint(const Checkpoint& checkpoint) {
  impl_->checkpoints->Add(checkpoint.step, CheckpointBytes(checkpoint));
  impl_->dirty = true;
}

// Filed under the step after which it was made. Changes must not go back in steps or precede the
// first checkpoint; several after the same step keep the order in which they were added.
void RunFileWriter::AddChange(const Change& change) {
  impl_->changes->Add(change.afterStep, ChangeBytes(change));
  impl_->dirty = true;
}

void RunFileWriter::SetLastStep(std::int64_t step) {
  impl_->lastStep = step;
  impl_->dirty = true;
}

// The attributes are written at once, but reach the disk for certain with the next flush. The
// reader takes the presence of the step attribute as the sign of a fault.
void RunFileWriter::NoteEndingFault(std::int64_t step, const std::string& message) {
  impl_->file.WriteInts(impl_->parameters.get(), layout::kFaultStep, std::vector<std::int64_t>{step});
  impl_->file.WriteText(impl_->parameters.get(), layout::kFaultMessage, message);
  impl_->dirty = true;
}

// Meant to be called often: it does nothing when no change was noted since the last flush or less
// than a second has passed. There is no timer, so data waits until some call comes.
void RunFileWriter::FlushIfDue() {
  if (impl_->dirty && Clock::now() - impl_->lastFlush >= kFlushInterval) Flush();
}

void RunFileWriter::Flush() {
  Impl& w = *impl_;
  // The attribute is written before H5Fflush so that the same flush carries it out together with
  // the rows it belongs to.
  w.file.WriteInts(w.parameters.get(), layout::kLastStep, std::vector<std::int64_t>{w.lastStep});
  w.file.Checked(H5Fflush(w.file.id(), H5F_SCOPE_GLOBAL), "flushing");
  w.dirty = false;
  w.lastFlush = Clock::now();
}

// The series and the parameter group are released before the file, since HDF5 keeps a file open
// while objects in it are. The series are empty afterwards, so no Add call may follow.
void RunFileWriter::Close() {
  Flush();
  Impl& w = *impl_;
  w.positions.reset(), w.velocities.reset(), w.present.reset(), w.steps.reset(), w.times.reset();
  w.checkpoints.reset(), w.changes.reset();
  w.parameters.Reset();
  w.file.Close();
}

std::vector<char> RunFileWriter::CloseToImage() {
  Flush();
  const File& file = impl_->file;
  // The first call, without a buffer, just asks for the size; the second copies the image and must
  // report the same size. The flush before it brings cached data into the image.
  const ssize_t size = H5Fget_file_image(file.id(), nullptr, 0);
  std::vector<char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size <= 0 || H5Fget_file_image(file.id(), bytes.data(), bytes.size()) != size)
    hdf5::Fail(file.path(), "the run file could not be taken from memory");
  Close();
  return bytes;
}

// The two groups may be written one after the other, because the reader merges them by step. The
// last step is set separately, as it can lie beyond the last record.
void WriteRecording(RunFileWriter& writer, const Recording& recording) {
  for (const Checkpoint& checkpoint : recording.Checkpoints().All()) writer.AddCheckpoint(checkpoint);
  for (const Change& change : recording.Changes().From(recording.FirstStep())) writer.AddChange(change);
  writer.SetLastStep(recording.LastStep());
}

}  // namespace velmora

namespace velmora {

namespace {

// The options of the recording's first step: the first change of options
// made after its first step (a recording that never stepped has none).
StepOptions FirstOptions(const Recording& recording) {
  for (const Change& change : recording.Changes().From(recording.FirstStep())) {
    // Changes are walked in rising steps, so the first one with a later step ends the search;
    // options changed later on do not count as those of the first step.
    if (change.afterStep != recording.FirstStep()) break;
    if (const auto* options = std::get_if<StepOptions>(&change.what)) return *options;
  }
  return {};
}

// The Dt each step is done with changes only with a change of the state:
// the Dt after every step that has one, recomputed there.
std::map<std::int64_t, Extended> DtChanges(const Recording& recording, StepEngine& engine) {
  std::map<std::int64_t, Extended> dts;
  // Changes of options are passed over, and several changes of the state after one step cost a
  // single Seek.
  for (const Change& change : recording.Changes().From(recording.FirstStep()))
    if (std::holds_alternative<StateDiff>(change.what) && !dts.contains(change.afterStep))
      dts[change.afterStep] = Seek(recording, change.afterStep, engine).state.Dt;
  return dts;
}

}  // namespace

// Needs a recording that has been started, with at least one checkpoint. Since the file is built
// in memory, a Seek or write that throws before the end leaves whatever is at the path as it was.
void SaveRecording(const std::string& path, const RunFileInfo& info, const Recording& recording,
                   std::int64_t every, StepEngine& engine) {
  const SeenStep start = Seek(recording, recording.FirstStep(), engine);
  const Checkpoint& first = recording.Checkpoints().All().front();
  TaonState startState;
  GapBytes gaps{};
  first.Restore(startState, gaps);
  // The document's step counter has 32 bits, so the low 32 bits of the step are kept and large
  // steps wrap: 2147483648 becomes -2147483648. The frames and records keep the full 64-bit step.
  startState.StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(first.step));
  RecordBuffer document;
  PutGapBytes(gaps, document);
  PackRecord(startState, document);
  RunFileWriter writer(path, info, startState, document, FirstOptions(recording), RunFileStorage::Memory);
  const std::map<std::int64_t, Extended> dts = DtChanges(recording, engine);
  // Time starts at 0 at the first step and is summed over all steps, also those without a frame.
  // With a first step 0, a Dt of 0.5 and a change to 0.25 after step 2, steps 0 to 3 get the times
  // 0, 0.5, 1.0 and 1.25.
  Extended dt = start.state.Dt, time = 0;
  for (std::int64_t step = recording.FirstStep(); step <= recording.LastStep(); ++step) {
    if (const auto changed = dts.find(step); changed != dts.end()) dt = changed->second;
    // Counted from the first step, not from 0: a recording from step 5 with every = 10 gets frames
    // at 5, 15, 25 and so on. The first step has a frame; the last one may have none.
    if ((step - recording.FirstStep()) % every == 0) writer.AddFrame(Seek(recording, step, engine).state, step, time);
    time += dt;
  }
  WriteRecording(writer, recording);
  const std::vector<char> bytes = writer.CloseToImage();
  // The path is touched here for the first time, when the whole image is ready.
  ReplaceFileSafely(path, bytes);
}

}  // namespace velmora
