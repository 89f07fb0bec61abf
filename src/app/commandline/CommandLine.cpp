#include "app/commandline/CommandLine.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace velmora {

namespace {

// Qt's own options that take a value, as "-name value" or "-name=value".
constexpr std::array<std::string_view, 13> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
    "qmljsdebugger"};
// Qt's own options that stand alone.
constexpr std::array<std::string_view, 6> kQtFlagOptions = {"reverse", "widgetcount", "nograb",
                                                            "dograb",  "sync",        "testability"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Qt accepts its options with one dash or two.
std::string_view OptionName(std::string_view arg) {
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg.substr(0, arg.find('='));
}

WindowCommandLine Refuse(std::string error) {
  WindowCommandLine refused;
  refused.action = WindowAction::UsageError;
  refused.error = std::move(error);
  return refused;
}

}  // namespace

WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args) {
  WindowCommandLine command;
  command.qtArguments.push_back(args.empty() ? std::string("velmora") : args.front());
  std::vector<std::string> documents;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      documents.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return WindowCommandLine{WindowAction::Help, {}, {}, {}};
    if (arg == "--version" || arg == "-v") return WindowCommandLine{WindowAction::Version, {}, {}, {}};
    const std::string_view name = OptionName(arg);
    const bool hasInlineValue = arg.find('=') != std::string::npos;
    if (IsOneOf(name, kQtFlagOptions) && !hasInlineValue) {
      command.qtArguments.push_back(arg);
    } else if (IsOneOf(name, kQtValueOptions)) {
      command.qtArguments.push_back(arg);
      if (hasInlineValue) continue;
      if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
      command.qtArguments.push_back(args[++i]);
    } else {
      return Refuse("unknown option " + arg);
    }
  }
  if (documents.size() > 1) return Refuse("one document at most");
  if (documents.size() == 1) {
    // The start file keeps the document's absolute path, as File > Open does.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(documents.front(), failed);
    if (failed) return Refuse("cannot make an absolute path of " + documents.front());
    command.document = absolute.lexically_normal().string();
  }
  return command;
}

std::string WindowUsage(const std::string& program) {
  return "usage: " + program + " [--help] [--version] [Qt options] [--] [DOCUMENT.velm]\n";
}

std::string WindowHelp(const std::string& program, const std::string& title) {
  return WindowUsage(program) + "\n" + title +
         ": a simulator of sixty taons moving in three dimensions.\n"
         "\n"
         "  DOCUMENT.velm   open this taon document in place of the last one\n"
         "  --help, -h      print this help and exit\n"
         "  --version, -v   print the version and exit\n"
         "  --              end of options: the next argument is a document\n"
         "\n"
         "Qt's own options, such as -platform NAME or -style NAME, are passed to Qt.\n"
         "See the manual page " + program + "(1) for more.\n";
}

std::string VersionText(const std::string& program) { return program + " " VELMORA_VERSION "\n"; }

int AnswerWithoutWindow(const WindowCommandLine& command, const std::string& program,
                        const std::string& title, std::ostream& out, std::ostream& err) {
  switch (command.action) {
    case WindowAction::Help:
      out << WindowHelp(program, title);
      return kExitPrinted;
    case WindowAction::Version:
      out << VersionText(program);
      return kExitPrinted;
    case WindowAction::UsageError:
      err << program << ": " << command.error << "\n" << WindowUsage(program);
      return kExitBadCommandLine;
    case WindowAction::Run:
      break;
  }
  return kExitPrinted;
}

}  // namespace velmora
