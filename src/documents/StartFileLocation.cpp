/*
 * Picks the start file's path from three environment values in a fixed order and prepares its
 * folder. LocateStartFile takes one snapshot of the environment, StartFilePathFor turns it into a
 * path without touching the disk, and CreateFolders then runs unless the path was given outright.
 */
#include "documents/StartFileLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "documents/FileLayer.h"

namespace velmora {
namespace {

constexpr const char* kStartFileName = "/velmora/Start.ruda";

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset gives nullopt and set but empty gives an empty string, so callers test for both.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> HomeOfUser() {
  if (auto home = Variable("HOME"); home && !home->empty()) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
    return std::string(user->pw_dir);
  return std::nullopt;
}

// mkdir -p; failures are ignored (the start file's create reports them).
void CreateFolders(const std::string& folder) {
  // Searching from 1 skips the root slash: "/a/b" makes "/a", then, when find returns npos, the
  // whole "/a/b".
  for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    ::mkdir(prefix.c_str(), 0700);
    if (slash == std::string::npos) return;
  }
}

}  // namespace

StartFileEnvironment StartFileEnvironment::OfProcess() {
  return {Variable("VELMORA_START_FILE"), Variable("XDG_STATE_HOME"), HomeOfUser()};
}

std::string StartFilePathFor(const StartFileEnvironment& environment) {
  if (environment.StartFile && !environment.StartFile->empty()) return *environment.StartFile;
  if (environment.StateHome && !environment.StateHome->empty() && environment.StateHome->front() == '/')
    return *environment.StateHome + kStartFileName;
  // With no home at all the path starts at the root folder.
  return environment.Home.value_or("") + "/.local/state" + kStartFileName;
}

std::string LocateStartFile() {
  const StartFileEnvironment environment = StartFileEnvironment::OfProcess();
  const std::string path = StartFilePathFor(environment);
  if (!environment.StartFile || environment.StartFile->empty()) CreateFolders(FolderOf(path));
  return path;
}

}  // namespace velmora
