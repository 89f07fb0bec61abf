/*
 * Wraps HDF5's C calls so that ids are owned and failures become exceptions. New ids pass through
 * File::Checked, which hands them back as a Handle or ends in Fail, and Fail adds HDF5's own
 * message to a RunFileError. File reads and writes attributes; Series adds rows to a dataset and
 * reads them back. A Series keeps a pointer to its File, so the File must outlive it and stay
 * where it is.
 */
#include "Hdf5.h"

#include <algorithm>
#include <mutex>

#include "runfile/RunFileError.h"

namespace velmora::hdf5 {

namespace {

// Walking upward, HDF5 calls this first (n is 0) with the innermost error; returning 0 lets the
// walk go on, and the outer errors are passed over. The text is copied because LastMessage clears
// the stack afterwards.
herr_t KeepInnermost(unsigned n, const H5E_error2_t* error, void* data) {
  if (n == 0 && error->desc != nullptr) *static_cast<std::string*>(data) = error->desc;
  return 0;
}

// A UTF-8 text type of `size` bytes (at least one), NUL-padded: fixed-length
// text keeps the file free of HDF5's global heap, whose damage HDF5 1.10
// does not survive.
Handle TextType(const File& file, std::size_t size) {
  Handle type = file.Checked(H5Tcopy(H5T_C_S1), "text type");
  file.Checked(H5Tset_size(type.get(), std::max<std::size_t>(size, 1)), "text type");
  // NUL padding lets a text fill the whole width. The C string type copied above is NUL-terminated
  // and would take one byte for the terminator.
  file.Checked(H5Tset_strpad(type.get(), H5T_STR_NULLPAD), "text type");
  file.Checked(H5Tset_cset(type.get(), H5T_CSET_UTF8), "text type");
  return type;
}

// A variable-length UTF-8 text type, to read the text other programs write.
Handle VariableTextType(const File& file) {
  Handle type = file.Checked(H5Tcopy(H5T_C_S1), "text type");
  file.Checked(H5Tset_size(type.get(), H5T_VARIABLE), "text type");
  file.Checked(H5Tset_cset(type.get(), H5T_CSET_UTF8), "text type");
  return type;
}

Handle ScalarSpace(const File& file) { return file.Checked(H5Screate(H5S_SCALAR), "attribute space"); }

Handle VectorSpace(const File& file, hsize_t n) { return file.Checked(H5Screate_simple(1, &n, nullptr), "attribute space"); }

Handle OpenAttribute(const File& file, hid_t object, const char* name) {
  return file.Checked(H5Aopen(object, name, H5P_DEFAULT), std::string("attribute ") + name);
}

// Creates the attribute, or opens it when it is there (a value written again).
Handle MakeAttribute(const File& file, hid_t object, const char* name, hid_t type, hid_t space) {
  // `type` and `space` count only when the attribute is created. One that is there keeps its own,
  // so a value written again has to fit them.
  if (H5Aexists(object, name) > 0) return OpenAttribute(file, object, name);
  return file.Checked(H5Acreate2(object, name, type, space, H5P_DEFAULT, H5P_DEFAULT),
                      std::string("attribute ") + name);
}

}  // namespace

void Quiet() {
  // Only the automatic printing is turned off; the error stack is still filled, and LastMessage
  // reads it.
  static std::once_flag once;
  std::call_once(once, [] { H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr); });
}

std::string LastMessage() {
  std::string message;
  H5Ewalk2(H5E_DEFAULT, H5E_WALK_UPWARD, KeepInnermost, &message);
  H5Eclear2(H5E_DEFAULT);
  return message;
}

void Fail(const std::string& path, const std::string& what) {
  // Taken before the throw: unwinding destroys Handles, and their HDF5 calls would clear the error
  // stack. The message is empty when a check of our own failed and not an HDF5 call; then `what`
  // stands alone.
  const std::string hdf5 = LastMessage();
  throw RunFileError(path, hdf5.empty() ? what : what + " (HDF5: " + hdf5 + ")");
}

Handle& Handle::operator=(Handle&& other) noexcept {
  // Without this test, moving a handle onto itself would release the id it is to keep.
  if (this != &other) {
    Reset();
    id_ = other.id_;
    other.id_ = -1;
  }
  return *this;
}

void Handle::Reset() {
  // Dropping a reference works for every kind of id, so one class serves files, groups, datasets,
  // attributes, types and spaces. The result is ignored because this also runs in the destructor.
  // HDF5's predefined types, such as H5T_STD_I64LE, are not ours to release and are never put in a
  // Handle.
  if (id_ >= 0) H5Idec_ref(id_);
  id_ = -1;
}

void File::Close() {
  if (!file_.valid()) return;
  const hid_t id = file_.get();
  // A destructor cannot report a failed close, so the id is taken out of file_ first: the count
  // goes from 1 to 2, Reset brings it back to 1, and H5Fclose drops the last one with its status
  // checked. If Fail throws, file_ is already empty and nothing is closed twice. A second Close
  // returns at once.
  H5Iinc_ref(id);
  file_.Reset();
  if (H5Fclose(id) < 0) Fail(path_, "the run file could not be closed");
}

Handle File::Checked(hid_t id, const std::string& what) const {
  if (id < 0) Fail(path_, "a damaged run file: no " + what);
  return Handle(id);
}

void File::Checked(herr_t status, const std::string& what) const {
  if (status < 0) Fail(path_, "a damaged run file: " + what + " failed");
}

Handle File::MakeGroup(hid_t parent, const char* name) const {
  return Checked(H5Gcreate2(parent, name, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), std::string("group ") + name);
}

Handle File::OpenGroup(hid_t parent, const char* name) const {
  return Checked(H5Gopen2(parent, name, H5P_DEFAULT), std::string("group ") + name);
}

Handle File::OpenDataset(hid_t parent, const char* name) const {
  return Checked(H5Dopen2(parent, name, H5P_DEFAULT), std::string("dataset ") + name);
}

// Zero means no link and a negative result a failed lookup; both count as absent.
bool File::Has(hid_t parent, const char* name) const { return H5Lexists(parent, name, H5P_DEFAULT) > 0; }

void File::WriteInts(hid_t object, const char* name, std::span<const std::int64_t> values) const {
  // A single value becomes a scalar attribute, more become a vector. On disk the integers are
  // 64-bit little-endian whatever the machine; HDF5 converts from the native form.
  const Handle space = values.size() == 1 ? ScalarSpace(*this) : VectorSpace(*this, values.size());
  const Handle attribute = MakeAttribute(*this, object, name, H5T_STD_I64LE, space.get());
  Checked(H5Awrite(attribute.get(), H5T_NATIVE_INT64, values.data()), std::string("writing ") + name);
}

void File::WriteText(hid_t object, const char* name, const std::string& text) const {
  WriteTexts(object, name, {text}, true);
}

void File::WriteTexts(hid_t object, const char* name, const std::vector<std::string>& texts, bool scalar) const {
  // All texts share the width of the longest: "ab" and "cde" give width 3 and the six bytes a, b,
  // NUL, c, d, e. The width starts at 1 because HDF5 has no strings of size 0, so an empty text is
  // stored as one NUL.
  std::size_t width = 1;
  for (const std::string& text : texts) width = std::max(width, text.size());
  std::string data(width * texts.size(), '\0');
  for (std::size_t k = 0; k < texts.size(); ++k) data.replace(k * width, texts[k].size(), texts[k]);
  const Handle type = TextType(*this, width);
  const Handle space = scalar ? ScalarSpace(*this) : VectorSpace(*this, texts.size());
  const Handle attribute = MakeAttribute(*this, object, name, type.get(), space.get());
  Checked(H5Awrite(attribute.get(), type.get(), data.data()), std::string("writing ") + name);
}

void File::WriteExtended(hid_t object, const char* name, long double value) const {
  const Handle space = ScalarSpace(*this);
  // The stored type is the writing platform's long double. HDF5 keeps its layout with the
  // attribute, so ReadExtended can have it converted to the reader's.
  const Handle attribute = MakeAttribute(*this, object, name, H5T_NATIVE_LDOUBLE, space.get());
  Checked(H5Awrite(attribute.get(), H5T_NATIVE_LDOUBLE, &value), std::string("writing ") + name);
}

std::int64_t File::ReadInt(hid_t object, const char* name) const {
  const Handle attribute = OpenAttribute(*this, object, name);
  const Handle space = Checked(H5Aget_space(attribute.get()), std::string("attribute ") + name);
  // H5Aread fills in every element of the attribute, and `value` has room for one.
  if (H5Sget_simple_extent_npoints(space.get()) != 1) Fail(path_, std::string("a damaged run file: attribute ") + name);
  std::int64_t value = 0;
  Checked(H5Aread(attribute.get(), H5T_NATIVE_INT64, &value), std::string("reading ") + name);
  return value;
}

std::string File::ReadText(hid_t object, const char* name) const {
  const Handle attribute = OpenAttribute(*this, object, name);
  const Handle stored = Checked(H5Aget_type(attribute.get()), std::string("attribute ") + name);
  const Handle space = Checked(H5Aget_space(attribute.get()), std::string("attribute ") + name);
  if (H5Tget_class(stored.get()) != H5T_STRING || H5Sget_simple_extent_npoints(space.get()) != 1)
    Fail(path_, std::string("a damaged run file: attribute ") + name + " is no text");
  if (H5Tis_variable_str(stored.get()) > 0) {
    const Handle type = VariableTextType(*this);
    char* data = nullptr;
    Checked(H5Aread(attribute.get(), type.get(), &data), std::string("reading ") + name);
    std::string text = data != nullptr ? data : "";
    // HDF5 allocated this buffer, so HDF5 must free it; `text` already holds a copy.
    H5free_memory(data);
    return text;
  }
  const Handle type = TextType(*this, H5Tget_size(stored.get()));
  std::string text(std::max<std::size_t>(H5Tget_size(stored.get()), 1), '\0');
  Checked(H5Aread(attribute.get(), type.get(), text.data()), std::string("reading ") + name);
  // The padding is cut at the first NUL. A text that fills the width has none; find then gives
  // npos and substr keeps everything.
  return text.substr(0, text.find('\0'));
}

long double File::ReadExtended(hid_t object, const char* name) const {
  const Handle attribute = OpenAttribute(*this, object, name);
  long double value = 0;
  Checked(H5Aread(attribute.get(), H5T_NATIVE_LDOUBLE, &value), std::string("reading ") + name);
  return value;
}

Series Series::Create(const File& file, hid_t parent, const char* name, hid_t type, std::vector<hsize_t> rowShape,
                      hsize_t chunkRows) {
  // A rowShape of {3, 10} with chunkRows 64 gives dims {0, 3, 10}, maximum {unlimited, 3, 10} and
  // chunks {64, 3, 10}. HDF5 allows an unlimited dimension only in a chunked dataset and refuses a
  // chunk size of 0, so chunkRows and every row dimension must be at least 1.
  std::vector<hsize_t> dims{0}, max{H5S_UNLIMITED}, chunk{chunkRows};
  for (hsize_t n : rowShape) dims.push_back(n), max.push_back(n), chunk.push_back(n);
  const Handle space = file.Checked(H5Screate_simple(static_cast<int>(dims.size()), dims.data(), max.data()),
                                    std::string("space of ") + name);
  const Handle properties = file.Checked(H5Pcreate(H5P_DATASET_CREATE), "dataset properties");
  file.Checked(H5Pset_chunk(properties.get(), static_cast<int>(chunk.size()), chunk.data()), "chunking");
  Handle dataset = file.Checked(
      H5Dcreate2(parent, name, type, space.get(), H5P_DEFAULT, properties.get(), H5P_DEFAULT),
      std::string("dataset ") + name);
  return Series(file, std::move(dataset), std::move(rowShape), 0);
}

Series Series::Open(const File& file, hid_t parent, const char* name) {
  Handle dataset = file.OpenDataset(parent, name);
  const Handle space = file.Checked(H5Dget_space(dataset.get()), std::string("space of ") + name);
  const int rank = H5Sget_simple_extent_ndims(space.get());
  // A scalar dataset has rank 0 and no first dimension to count rows by; a negative rank is a
  // failed call.
  if (rank < 1) Fail(file.path(), std::string("a damaged run file: dataset ") + name);
  std::vector<hsize_t> dims(static_cast<std::size_t>(rank));
  H5Sget_simple_extent_dims(space.get(), dims.data(), nullptr);
  // Dims of {500, 3, 10} become 500 rows of shape {3, 10}, and Append goes on at row 500.
  const hsize_t rows = dims[0];
  dims.erase(dims.begin());
  return Series(file, std::move(dataset), std::move(dims), rows);
}

hsize_t Series::RowSize() const {
  // An empty rowShape gives 1: each row is a single value.
  hsize_t n = 1;
  for (hsize_t d : rowShape_) n *= d;
  return n;
}

std::vector<hsize_t> Series::Dims(hsize_t rows) const {
  std::vector<hsize_t> dims{rows};
  dims.insert(dims.end(), rowShape_.begin(), rowShape_.end());
  return dims;
}

void Series::Append(const void* rows, hsize_t count, hid_t memoryType) {
  if (count == 0) return;
  const std::vector<hsize_t> all = Dims(rows_ + count), part = Dims(count);
  // Grow first, then fetch the space: one fetched earlier would still have the old extent, and the
  // new rows would lie outside it. With 100 rows and count 5, the extent becomes 105 and rows 100
  // to 104 are selected.
  file_->Checked(H5Dset_extent(dataset_.get(), all.data()), "growing a dataset");
  const Handle fileSpace = file_->Checked(H5Dget_space(dataset_.get()), "dataset space");
  std::vector<hsize_t> start(all.size(), 0);
  start[0] = rows_;
  file_->Checked(H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, start.data(), nullptr, part.data(), nullptr),
                 "selecting rows");
  const Handle memorySpace =
      file_->Checked(H5Screate_simple(static_cast<int>(part.size()), part.data(), nullptr), "memory space");
  file_->Checked(H5Dwrite(dataset_.get(), memoryType, memorySpace.get(), fileSpace.get(), H5P_DEFAULT, rows),
                 "writing rows");
  // Counted only after the write succeeded; when a call above throws, the next Append starts at
  // the same row.
  rows_ += count;
}

void Series::Read(void* out, hsize_t first, hsize_t count, hid_t memoryType) const {
  if (count == 0) return;
  // `out` needs room for count * RowSize() elements of memoryType. Rows past the end make HDF5
  // refuse the read, which ends in a RunFileError.
  const std::vector<hsize_t> part = Dims(count);
  const Handle fileSpace = file_->Checked(H5Dget_space(dataset_.get()), "dataset space");
  std::vector<hsize_t> start(part.size(), 0);
  start[0] = first;
  file_->Checked(H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, start.data(), nullptr, part.data(), nullptr),
                 "selecting rows");
  const Handle memorySpace =
      file_->Checked(H5Screate_simple(static_cast<int>(part.size()), part.data(), nullptr), "memory space");
  file_->Checked(H5Dread(dataset_.get(), memoryType, memorySpace.get(), fileSpace.get(), H5P_DEFAULT, out),
                 "reading rows");
}

}  // namespace velmora::hdf5
