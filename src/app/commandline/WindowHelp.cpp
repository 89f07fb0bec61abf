#include "app/commandline/WindowHelp.h"

#include <string_view>

#include "app/commandline/QtOptions.h"

namespace velmora {

namespace {

// An option's name and value in the left column, what it does from this
// column on, wrapped before the 80th.
constexpr std::size_t kHelpColumn = 28;
constexpr std::size_t kLineWidth = 79;

// `text` wrapped at word boundaries into lines that start at the help
// column, all but the first indented up to it.
std::string WrapAtHelpColumn(std::string_view text) {
  std::string out;
  std::size_t column = kHelpColumn;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    if (column > kHelpColumn && column + 1 + word.size() > kLineWidth) {
      out += "\n" + std::string(kHelpColumn, ' ');
      column = kHelpColumn;
    } else if (column > kHelpColumn) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return out;
}

// "  NAME" padded to the help column (or on a line of its own when it
// reaches it), then what it does.
std::string OptionLine(const std::string& name, std::string_view help) {
  std::string out = "  " + name;
  if (out.size() + 2 > kHelpColumn)
    out += "\n" + std::string(kHelpColumn, ' ');
  else
    out.resize(kHelpColumn, ' ');
  return out + WrapAtHelpColumn(help) + "\n";
}

std::string QtOptionLines() {
  std::string out;
  for (const QtOption& option : QtOptions()) {
    std::string name = "-" + std::string(option.name);
    if (!option.value.empty()) name += " " + std::string(option.value);
    out += OptionLine(name, option.help);
  }
  return out;
}

}  // namespace

std::string WindowUsage(const std::string& program) {
  return "Usage: " + program + " [OPTION]... [QT-OPTION]... [--] [DOCUMENT.velm]\n";
}

std::string WindowHelp(const std::string& program, const std::string& title) {
  return WindowUsage(program) + title +
         ": a simulator of sixty taons moving in three dimensions.\n"
         "\n"
         "Opens DOCUMENT.velm as File > Open does, and the start file then names it.\n"
         "Without a document it opens the last one, which the start file names, or\n"
         "shows the spiral picture when there is none.\n"
         "\n"
         "Options:\n" +
         OptionLine("-h, --help", "print this help and exit") +
         OptionLine("-v, --version", "print the version and exit") +
         OptionLine("--", "end of options: the next argument is the document, even if it starts with a dash") +
         "\n"
         "Qt takes its options with one dash or two, and a value may also follow an\n"
         "equals sign (-style=Fusion). Any other option is refused with status 2.\n"
         "\n"
         "The windows speak the system's language where they have a translation\n"
         "(Ukrainian, Russian, Polish), else English. LANGUAGE chooses another, as in\n"
         "LANGUAGE=uk " + program + "; LANGUAGE=en keeps English.\n"
         "\n"
         "Qt's options, passed on to Qt untouched:\n" +
         QtOptionLines();
}

std::string VersionText(const std::string& program) { return program + " " VELMORA_VERSION "\n"; }

}  // namespace velmora
