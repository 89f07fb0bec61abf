#pragma once
// The command line of the two windows:
//
//   velmora2010b [Qt options] [--] [DOCUMENT.velm]
//
// --help and --version are answered without a window; a document named on
// the command line is opened in place of the last one. Qt's own options
// (-platform NAME, -style NAME, ...) are passed on to Qt untouched; any
// other option is a usage error.

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

enum class WindowAction { Run, Help, Version, UsageError };

struct WindowCommandLine {
  WindowAction action = WindowAction::Run;
  // Absolute path of the document to open; empty: the start-up loads the
  // last document.
  std::string document;
  // The program name followed by Qt's own options, for the application object.
  std::vector<std::string> qtArguments;
  // For a usage error: what was wrong, in one line.
  std::string error;
};

// Reads the arguments, the program name first.
WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args);

// Exit statuses of a window program that ends before its window opens.
inline constexpr int kExitPrinted = 0;
inline constexpr int kExitBadCommandLine = 2;

// Answers --help, --version or a usage error on `out` / `err` and returns
// the exit status. `program` is the executable's name, `title` the edition's.
int AnswerWithoutWindow(const WindowCommandLine& command, const std::string& program,
                        const std::string& title, std::ostream& out, std::ostream& err);

}  // namespace velmora
