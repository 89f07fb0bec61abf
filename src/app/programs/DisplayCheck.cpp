#include "app/programs/DisplayCheck.h"

#include <cstddef>

namespace velmora {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// The value of Qt's option `name` ("-platform" or "--platform", "-display"
// ...), or nullptr when it is not given.
const std::string* QtOption(const std::vector<std::string>& arguments, const std::string& name) {
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "-" + name || arguments[i] == "--" + name) return &arguments[i + 1];
  return nullptr;
}

}  // namespace

std::string MissingDisplayMessage(const std::string& program, const std::vector<std::string>& qtArguments,
                                  const EnvironmentReader& environment) {
  // The option wins over the variable, as in Qt.
  std::string platform;
  if (const std::string* option = QtOption(qtArguments, "platform"))
    platform = *option;
  else if (const char* variable = environment("QT_QPA_PLATFORM"); IsSet(variable))
    platform = variable;
  if (!platform.empty() && platform != "xcb") return {};
  if (QtOption(qtArguments, "display") != nullptr) return {};
  if (IsSet(environment("DISPLAY")) || IsSet(environment("WAYLAND_DISPLAY"))) return {};
  return program +
         ": no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
         "velmora-batch runs without one";
}

}  // namespace velmora
