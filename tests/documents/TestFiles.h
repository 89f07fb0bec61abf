#pragma once
// Scratch folders, raw file access and a lowered privilege for the document
// tests. Nothing here touches the user's home.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test. Open to every user, so that a test that
// drops its privileges can still reach it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Names of the entries of the folder (or of a subfolder), sorted.
  std::vector<std::string> Entries(const std::string& sub = "") const;

 private:
  std::string path_;
};

void WriteRaw(const std::string& path, const Bytes& bytes);
void WriteRaw(const std::string& path, const std::string& text);
Bytes ReadRaw(const std::string& path);
std::string ReadText(const std::string& path);
bool Exists(const std::string& path);
mode_t ModeOf(const std::string& path);  // permission bits only
ino_t InodeOf(const std::string& path);

// Runs the scope as an unprivileged user (nobody) when the tests run as root,
// so that file permissions are enforced. Active() is false when that is not
// possible; the test then skips.
class Unprivileged {
 public:
  Unprivileged();
  ~Unprivileged();
  bool Active() const { return active_; }

 private:
  bool switched_ = false;
  bool active_ = false;
};

// The code of the IoError the step throws, or 0 when it throws none.
int CodeOf(const std::function<void()>& step);

// Sets (or with nullptr unsets) an environment variable for the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();

 private:
  std::string name_;
  bool had_;
  std::string old_;
};

}  // namespace velmora::test

// Skips the test when permissions cannot be enforced in this process.
#define VELMORA_REQUIRE_UNPRIVILEGED(guard)                                        \
  velmora::test::Unprivileged guard;                                               \
  if (!guard.Active()) GTEST_SKIP() << "file permissions are not enforced here"
