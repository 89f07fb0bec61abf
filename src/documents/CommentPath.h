#pragma once
// The comment file that belongs to a document path.

#include <string>

namespace velmora {

// Drops the last four characters of path and appends ".txt"; a path of three
// characters or fewer loses nothing. Characters are UTF-8 code points, not
// bytes. The rule counts characters, not the extension: "C:\work\cube.velm"
// gives "C:\work\cube..txt", "cube.dat" gives "cube.txt", "abcd" gives ".txt".
std::string CommentPathFor(const std::string& path);

}  // namespace velmora
