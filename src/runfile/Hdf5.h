#pragma once
// The few things of HDF5's C library the run files use: handles closed by
// their owner, HDF5's own error printing silenced, its errors turned into
// RunFileError with the message HDF5 gives. Only the run file's own sources
// include this (it brings in hdf5.h).

#include <hdf5.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::hdf5 {

// Silences HDF5's printing of its error stack, once for the process.
void Quiet();

// HDF5's description of the error it met last (the innermost one), empty
// when there is none.
std::string LastMessage();

// Throws RunFileError for `path`: `what` and HDF5's own message.
[[noreturn]] void Fail(const std::string& path, const std::string& what);

// An HDF5 object handle, closed when it goes.
class Handle {
 public:
  Handle() = default;
  explicit Handle(hid_t id) : id_(id) {}
  ~Handle() { Reset(); }
  Handle(Handle&& other) noexcept : id_(other.id_) { other.id_ = -1; }
  Handle& operator=(Handle&& other) noexcept;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  hid_t get() const { return id_; }
  bool valid() const { return id_ >= 0; }
  void Reset();

 private:
  hid_t id_ = -1;
};

// The file's objects, each call naming the file in its error.
class File {
 public:
  File(Handle file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

  hid_t id() const { return file_.get(); }
  const std::string& path() const { return path_; }
  void Close();

  // A handle, or Fail with `what` when id is negative.
  Handle Checked(hid_t id, const std::string& what) const;
  void Checked(herr_t status, const std::string& what) const;

  Handle MakeGroup(hid_t parent, const char* name) const;
  Handle OpenGroup(hid_t parent, const char* name) const;
  Handle OpenDataset(hid_t parent, const char* name) const;
  bool Has(hid_t parent, const char* name) const;

  // Attributes of any object: integers, text, extended reals.
  void WriteInts(hid_t object, const char* name, std::span<const std::int64_t> values) const;
  void WriteText(hid_t object, const char* name, const std::string& text) const;
  // A vector of texts; `scalar`: one text, as a scalar attribute.
  void WriteTexts(hid_t object, const char* name, const std::vector<std::string>& texts, bool scalar = false) const;
  void WriteExtended(hid_t object, const char* name, long double value) const;
  std::int64_t ReadInt(hid_t object, const char* name) const;
  std::string ReadText(hid_t object, const char* name) const;
  long double ReadExtended(hid_t object, const char* name) const;

 private:
  Handle file_;
  std::string path_;
};

// A dataset that grows by rows along its first dimension: frames, steps,
// the bytes of checkpoints. Each row holds rowShape's elements.
class Series {
 public:
  static Series Create(const File& file, hid_t parent, const char* name, hid_t type,
                       std::vector<hsize_t> rowShape, hsize_t chunkRows);
  static Series Open(const File& file, hid_t parent, const char* name);

  hid_t id() const { return dataset_.get(); }
  hsize_t Rows() const { return rows_; }
  // Elements in one row.
  hsize_t RowSize() const;
  void Append(const void* rows, hsize_t count, hid_t memoryType);
  // Rows first .. first + count - 1, in memoryType.
  void Read(void* out, hsize_t first, hsize_t count, hid_t memoryType) const;

 private:
  Series(const File& file, Handle dataset, std::vector<hsize_t> rowShape, hsize_t rows)
      : file_(&file), dataset_(std::move(dataset)), rowShape_(std::move(rowShape)), rows_(rows) {}
  std::vector<hsize_t> Dims(hsize_t rows) const;

  const File* file_;
  Handle dataset_;
  std::vector<hsize_t> rowShape_;
  hsize_t rows_;
};

}  // namespace velmora::hdf5
