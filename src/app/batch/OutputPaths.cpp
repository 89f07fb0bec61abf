/*
 * Collects the paths of a run as entries and compares them pair by pair, turning the first clash
 * into a UsageError. Links are followed and files looked up when FirstClash runs, not when a path
 * is added, so the answer reflects the disk at that moment. Empty paths are dropped on entry, so
 * no file or folder entry has one. The code reads links and file status but creates and opens
 * nothing.
 */
#include "OutputPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel's own limit

// Where a name leads: the device and inode of an existing file, and the
// absolute path with "." and ".." gone, the folders' links resolved and
// the links at its end followed (also to a file not made yet, as a write
// would).
struct Place {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  fs::path path;
};

fs::path FollowLinksAtEnd(fs::path path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target does not exist yet is followed
  // too. A ring of links ends after kMaxLinks hops.
  for (int hop = 0; hop < kMaxLinks && fs::is_symlink(fs::symlink_status(path, ec)); ++hop) {
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

fs::path Resolved(const std::string& name) {
  std::error_code ec;
  fs::path path = fs::absolute(name, ec);
  if (ec) path = name;
  path = FollowLinksAtEnd(path.lexically_normal());
  fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : resolved;
}

Place PlaceOf(const fs::path& path) {
  Place place;
  place.path = Resolved(path.string());
  struct stat info {};
  if (::stat(place.path.c_str(), &info) == 0) {
    place.exists = true;
    place.device = info.st_dev;
    place.inode = info.st_ino;
  }
  return place;
}

bool SamePlace(const Place& a, const Place& b) {
  // Inodes decide when both exist, so two hard links match although their paths differ.
  if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
  return a.path == b.path;
}

// The folder's own file that `file` would be, if any.
bool IsFileOfFolder(const std::string& file, const std::string& folder, OutputPaths::NameTest ownsName) {
  const fs::path path = Resolved(file);
  // The name is tested after links are followed, so a link elsewhere that leads into the folder is
  // caught as well.
  return ownsName(path.filename().string()) && SamePlace(PlaceOf(path.parent_path()), PlaceOf(folder));
}

}  // namespace

void OutputPaths::AddInput(const std::string& option, const std::string& path) {
  if (!path.empty()) entries_.push_back({option, path, Kind::File});
}

void OutputPaths::AddFile(const std::string& option, const std::string& path) {
  // The dash joins the option for the message: a listing together with --out - gives "--listing
  // and --out - both want standard output".
  if (path == kStandardOutput) AddStandardOutput(option + " -", true);
  else if (!path.empty()) entries_.push_back({option, path, Kind::File});
}

void OutputPaths::AddFolder(const std::string& option, const std::string& path, NameTest ownsName) {
  if (!path.empty()) entries_.push_back({option, path, Kind::Folder, ownsName});
}

void OutputPaths::AddStandardOutput(const std::string& option, bool wanted) {
  if (wanted) entries_.push_back({option, {}, Kind::StandardOutput});
}

std::optional<std::string> OutputPaths::Clash(const Entry& a, const Entry& b) {
  const bool aOut = a.kind == Kind::StandardOutput, bOut = b.kind == Kind::StandardOutput;
  // Standard output clashes just with itself. Leaving here also keeps its empty path out of the
  // comparisons below.
  if (aOut || bOut) {
    if (aOut && bOut) return a.option + " and " + b.option + " both want standard output";
    return std::nullopt;
  }
  if (SamePlace(PlaceOf(a.path), PlaceOf(b.path)))
    return a.option + " and " + b.option + " name the same file: " + b.path;
  // The kind is tested first because entries other than folders carry a null ownsName.
  if (a.kind == Kind::Folder && b.kind == Kind::File && IsFileOfFolder(b.path, a.path, a.ownsName))
    return b.option + " names a file of the " + a.option + " folder: " + b.path;
  if (b.kind == Kind::Folder && a.kind == Kind::File && IsFileOfFolder(a.path, b.path, b.ownsName))
    return a.option + " names a file of the " + b.option + " folder: " + a.path;
  return std::nullopt;
}

std::optional<std::string> OutputPaths::FirstClash() const {
  // Each pair is compared once, in the order of registration, so that order decides which clash is
  // told.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    for (std::size_t j = i + 1; j < entries_.size(); ++j)
      if (auto clash = Clash(entries_[i], entries_[j])) return clash;
  return std::nullopt;
}

void CheckOutputClashes(const BatchOptions& o) {
  OutputPaths paths;
  paths.AddInput("the input document", o.inputPath);
  paths.AddInput("--from", o.fromPath);
  paths.AddStandardOutput("--listing", o.listing != ListingKind::None);
  paths.AddFile("--out", o.outPath);
  paths.AddFile("--trajectory", o.trajectoryPath);
  paths.AddFile("--observables", o.observablesPath);
  paths.AddFile("--xyz", o.xyzPath);
  paths.AddFile("--run-file", o.runFilePath);
  paths.AddFile("--png", o.pictures.pngPath);
  paths.AddFile("--video", o.pictures.videoPath);
  paths.AddFolder("--frames", o.pictures.framesDir, IsFrameFileName);
  if (auto clash = paths.FirstClash()) throw UsageError(*clash);
}

}  // namespace velmora
