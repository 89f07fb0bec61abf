/*
 * Sorts a window program's arguments into Qt's own, at most one document, and requests that end in
 * a printed answer. ParseWindowCommandLine prints nothing and reports through the action it
 * returns; AnswerWithoutWindow turns that action into text and an exit status.
 */
#include "app/commandline/CommandLine.h"

#include <filesystem>
#include <ostream>
#include <string_view>

#include "app/commandline/QtOptions.h"
#include "app/commandline/WindowHelp.h"

namespace velmora {

namespace {

// Qt accepts its options with one dash or two.
std::string_view OptionName(std::string_view arg) {
  // The caller passes only arguments of two characters or more that begin with a dash, so the
  // prefix is there to remove. "--style=Fusion" becomes "style".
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
    // A lone "-" or an empty argument counts as a document, as does everything after "--".
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      documents.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Returns at once, so later arguments go unchecked, while a bad option before this one has
    // already been refused.
    if (arg == "--help" || arg == "-h") return WindowCommandLine{WindowAction::Help, {}, {}, {}};
    if (arg == "--version" || arg == "-v") return WindowCommandLine{WindowAction::Version, {}, {}, {}};
    const QtOption* option = FindQtOption(OptionName(arg));
    const bool hasInlineValue = arg.find('=') != std::string::npos;
    // A switch takes no value, so "-reverse=x" is refused like an unknown name.
    if (option == nullptr || (option->value.empty() && hasInlineValue)) return Refuse("unknown option " + arg);
    command.qtArguments.push_back(arg);
    if (option->value.empty() || hasInlineValue) continue;
    if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
    // The next argument is taken as the value whatever it looks like: in "-style --help" the
    // second word goes to Qt.
    command.qtArguments.push_back(args[++i]);
  }
  if (documents.size() > 1) return Refuse("one document at most");
  if (documents.size() == 1) {
    // The start file keeps the document's absolute path, as File > Open does.
    std::error_code failed;
    // The error_code overload reports failure without throwing. lexically_normal then works on the
    // text alone, turning "/a/./b/../c.velm" into "/a/c.velm" without resolving links.
    const std::filesystem::path absolute = std::filesystem::absolute(documents.front(), failed);
    if (failed) return Refuse("cannot make an absolute path of " + documents.front());
    command.document = absolute.lexically_normal().string();
  }
  return command;
}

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
      err << program << ": " << command.error << "\n"
          << WindowUsage(program) << "Try '" << program << " --help' for the options.\n";
      return kExitBadCommandLine;
    case WindowAction::Run:
      break;
  }
  return kExitPrinted;
}

}  // namespace velmora
