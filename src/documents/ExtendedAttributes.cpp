/*
 * Copies attributes between two open files by listing the names on the source, then fetching and
 * setting each value in turn. The first failure ends the copy, and attributes already set on the
 * target stay there.
 */
#include "documents/ExtendedAttributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string>
#include <vector>

#include "documents/SystemCalls.h"

namespace velmora {
namespace {

// These two errnos are taken as an empty list, so the copy succeeds with nothing to do.
bool NoAttributesHere(int err) { return err == ENOTSUP || err == ENOSYS; }

// The list of attribute names ("a\0b\0"); nullopt-like false on failure.
bool NamesOf(int fd, std::string& names) {
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return NoAttributesHere(errno) ? (names.clear(), true) : false;
    names.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got >= 0) return names.resize(static_cast<std::size_t>(got)), true;
    if (errno != ERANGE) return false;  // ERANGE: the list grew meanwhile
  }
}

bool ValueOf(int fd, const char* name, std::vector<char>& value) {
  // Asks for the size, then fetches; a value that grew between the two calls gives ERANGE and a
  // new round.
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
    if (got >= 0) return value.resize(static_cast<std::size_t>(got)), true;
    if (errno != ERANGE) return false;
  }
}

}  // namespace

bool CopyExtendedAttributes(int from, int to) {
  std::string names;
  if (!NamesOf(from, names)) return false;
  std::vector<char> value;
  // Each name ends in a NUL: for "a\0bc\0" at goes 0, 2, 5, and 5 is the size.
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* name = names.c_str() + at;
    if (!ValueOf(from, name, value)) return false;
    if (Sys().fsetxattr(to, name, value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace velmora
