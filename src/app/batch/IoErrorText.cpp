#include "IoErrorText.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "documents/FileLayer.h"
#include "documents/TaonFileRecord.h"

namespace velmora {

namespace {

// Words for the codes that have no message of their own, where no errno
// tells more.
const char* WordsForCode(int code) {
  switch (code) {
    case IoCode::WriteFault: return "write fault";
    case IoCode::ReadFault: return "read fault";
    case IoCode::GeneralFailure: return "general failure";
    case IoCode::SharingViolation: return "sharing violation";
    case IoCode::NotOpenForOutput: return "file not open for output";
    default: return "unknown error";
  }
}

bool Exists(const std::string& path, bool& isFolder) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  isFolder = S_ISDIR(info.st_mode);
  return true;
}

// Why the folder of `path` cannot hold it: something on the way is not a
// folder, or the folder is missing. Empty when the folder is there (the
// file itself was the trouble).
std::string FolderTrouble(const std::string& path) {
  const std::string folder = FolderOf(path);
  if (folder.empty()) return {};
  // The nearest part of the path that is there tells which.
  for (std::string part = folder;;) {
    bool isFolder = false;
    if (Exists(part, isFolder)) {
      if (!isFolder) return part + " is not a folder";
      return part == folder ? std::string() : "the folder " + folder + " does not exist";
    }
    const std::string up = FolderOf(part);
    if (up == part) return "the folder " + folder + " does not exist";
    part = up;
  }
}

// What a path that is no regular file is, as a refusal of it says.
std::string KindOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "a folder, not a file";
  if (S_ISFIFO(info.st_mode)) return "a FIFO, not a regular file";
  if (S_ISSOCK(info.st_mode)) return "a socket, not a regular file";
  if (S_ISCHR(info.st_mode)) return "a character device, not a regular file";
  if (S_ISBLK(info.st_mode)) return "a block device, not a regular file";
  return "not a regular file";
}

// What the code's message leaves out; empty when it says it all.
std::string CauseOf(const IoError& e) {
  if (e.Code() == IoCode::ReadBeyondEnd)
    return "not a taon document: shorter than " + std::to_string(TaonFileRecord::Size) + " bytes";
  switch (e.SystemError()) {
    case EISDIR: return "a folder, not a file";
    case ENXIO:
    case ENODEV:
      // The file layer opens no FIFO, socket or device as a file.
      return KindOf(e.Path());
    case ENOENT:
      // A missing file says so itself; any other missing entry is a folder.
      return e.Code() == IoCode::FileNotFound ? std::string() : FolderTrouble(e.Path());
    case ENOTDIR: return FolderTrouble(e.Path());
    case ENAMETOOLONG: return "the name is too long";
    default: break;
  }
  if (e.what() != "I/O error " + std::to_string(e.Code())) return {};
  return e.SystemError() != 0 ? std::strerror(e.SystemError()) : WordsForCode(e.Code());
}

}  // namespace

std::string DescribeIoError(const IoError& e) {
  std::string text = e.Path().empty() ? std::string() : e.Path() + ": ";
  text += e.what();
  const std::string cause = CauseOf(e);
  if (!cause.empty()) text += " (" + cause + ")";
  return text;
}

}  // namespace velmora
