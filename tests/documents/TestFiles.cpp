/*
 * Gives tests raw access to files in a scratch folder, and guards that change process state and
 * restore it when they go out of scope. Reading, writing and stat helpers throw on failure, so a
 * broken setup is not taken for a result. Unprivileged lowers the effective user and then probes
 * whether permissions really bind, because lowering alone does not prove it. User ids and
 * environment variables belong to the whole process, so a guard affects everything that runs
 * during its scope.
 */
#include "TestFiles.h"

#include "documents/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora::test {
namespace {

constexpr uid_t kNobody = 65534;

// True when a file without write permission still opens for writing.
bool PermissionsIgnored() {
  // mkstemp fills in the X's in place, so the template must be a writable array.
  char name[] = "/tmp/velmora-probe-XXXXXX";
  const int fd = ::mkstemp(name);
  // Without a probe file the answer is unknown; true leaves the guard inactive, so the test skips.
  if (fd < 0) return true;
  ::close(fd);
  ::chmod(name, 0444);
  const int probe = ::open(name, O_WRONLY);
  if (probe >= 0) ::close(probe);
  ::unlink(name);
  return probe >= 0;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  char name[] = "/tmp/velmora-docs-XXXXXX";
  // mkdtemp gives access to the owner alone, hence the chmod that follows.
  if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name;
  ::chmod(name, 0777);
}

ScratchFolder::~ScratchFolder() {
  // Taking an error_code keeps file system failures from leaving the destructor as exceptions.
  std::error_code ignored;
  // Folders left read-only by a test must become writable to be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0777);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries(const std::string& sub) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(sub.empty() ? path_ : path_ + "/" + sub))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteRaw(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteRaw(const std::string& path, const std::string& text) {
  WriteRaw(path, Bytes(text.begin(), text.end()));
}

Bytes ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
  const Bytes bytes = ReadRaw(path);
  return std::string(bytes.begin(), bytes.end());
}

// lstat does not follow links, so a symlink whose target is gone still exists.
bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info.st_mode & 07777;
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info.st_ino;
}

Unprivileged::Unprivileged() {
  if (::geteuid() == 0) {
    // The group goes first: once the effective user is nobody, the process has lost the right to
    // switch its group.
    if (::setegid(kNobody) != 0) return;
    if (::seteuid(kNobody) != 0) {
      ::setegid(0);
      return;
    }
    switched_ = true;
  }
  active_ = !PermissionsIgnored();
}

Unprivileged::~Unprivileged() {
  if (!switched_) return;
  // The user goes back first, because restoring the group needs root's rights.
  if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();  // the rest of the run needs root back
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  // The old value is copied before setenv, which may invalidate the pointer from getenv. had_
  // keeps an unset variable apart from an empty one.
  const char* old = std::getenv(name);
  had_ = old != nullptr;
  if (had_) old_ = old;
  if (value) ::setenv(name, value, 1);
  else ::unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
  if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
  else ::unsetenv(name_.c_str());
}

// Exceptions other than IoError pass through to the caller.
int CodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const IoError& error) {
    return error.Code();
  }
  return 0;
}

}  // namespace velmora::test
