#pragma once
// What the windows print for --help, --version and a bad command line.
// --help is the full reference of the command line: the manual pages are
// made from it, so it names every option the parser takes.

#include <string>

namespace velmora {

// The usage line. `program` is the executable's name.
std::string WindowUsage(const std::string& program);
// The whole help; `title` is the edition's (Velmora2010B, Velmora2010).
std::string WindowHelp(const std::string& program, const std::string& title);
std::string VersionText(const std::string& program);

}  // namespace velmora
