#pragma once
// The files a run reads and writes, each under the option that names it,
// compared before the first step so that no output destroys the input or
// another output. Two names are the same file when they lead to one device
// and inode (hard and symbolic links, "./" spellings), or, for a file that
// does not exist yet, to one path once the folders and the links at its end
// are resolved. An output of the run registers here with one line
// (CheckOutputClashes).

#include <optional>
#include <string>
#include <vector>

#include "BatchOptions.h"

namespace velmora {

class OutputPaths {
 public:
  // Tells which names in a folder output are its own files.
  using NameTest = bool (*)(const std::string& name);

  // The document read; outputs must not name it. Empty: none.
  void AddInput(const std::string& option, const std::string& path);
  // A file written; empty: not given; "-": standard output.
  void AddFile(const std::string& option, const std::string& path);
  // A folder the run fills with files whose names pass `ownsName`; another
  // file of the run in that folder under such a name clashes too.
  void AddFolder(const std::string& option, const std::string& path, NameTest ownsName);
  // An output that goes to standard output when `wanted`.
  void AddStandardOutput(const std::string& option, bool wanted);

  // The first clash, naming both options; nullopt when there is none.
  std::optional<std::string> FirstClash() const;

 private:
  enum class Kind { File, Folder, StandardOutput };
  struct Entry {
    std::string option;
    std::string path;
    Kind kind;
    NameTest ownsName = nullptr;
  };
  std::vector<Entry> entries_;

  static std::optional<std::string> Clash(const Entry& a, const Entry& b);
};

// Registers every input and output of the options and throws UsageError
// at the first clash.
void CheckOutputClashes(const BatchOptions& o);

}  // namespace velmora
