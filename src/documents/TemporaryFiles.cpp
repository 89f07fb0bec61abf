/*
 * Names the temporary files of a target and clears out old ones. PrefixFor is shared by the code
 * that makes a name and the code that recognises it, so the two stay in step; a change to the
 * pattern must keep both sides matching.
 */
#include "documents/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "documents/FileLayer.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxTempStem = 200;  // keeps the temporary name below NAME_MAX
constexpr std::size_t kMaxDigits = 9;
const char* const kMarker = ".velmora-";

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PrefixFor(const std::string& target) {
  return "." + BaseNameOf(target).substr(0, kMaxTempStem) + kMarker;
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const auto folder = FolderOf(target);
  // The root folder is dropped here, or the name would begin with two slashes. The remainder is at
  // most 999999999, which fits kMaxDigits.
  return (folder == "/" ? "" : folder) + "/" + PrefixFor(target) + std::to_string(random() % 1000000000u);
}

bool IsTemporaryNameOf(const std::string& entry, const std::string& target) {
  const std::string prefix = PrefixFor(target);
  // At least one digit must follow the prefix, and no more than nine.
  if (entry.size() <= prefix.size() || entry.size() > prefix.size() + kMaxDigits) return false;
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  return entry.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

void RemoveStaleTemporaries(const std::string& target, std::time_t olderThan) {
  DIR* folder = ::opendir(FolderOf(target).c_str());
  if (folder == nullptr) return;
  const int folderFd = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    if (!IsTemporaryNameOf(entry->d_name, target)) continue;
    struct stat info {};
    // Links are not followed, so a symbolic link with a matching name fails the regular-file test
    // and stays.
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_mtime < olderThan) (void)::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace velmora
