#include "app/programs/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <optional>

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

// The number N of a local display ":N", ":N.S", "unix:N"; none for any
// other form (a host name, a socket path).
std::optional<int> LocalDisplayNumber(std::string display) {
  if (display.rfind("unix:", 0) == 0) display.erase(0, 4);
  if (display.empty() || display[0] != ':') return std::nullopt;
  std::size_t end = 1;
  int number = 0;
  while (end < display.size() && std::isdigit(static_cast<unsigned char>(display[end])) && end < 7)
    number = number * 10 + (display[end++] - '0');
  if (end == 1) return std::nullopt;
  if (end < display.size()) {
    // A screen number after a full stop, and nothing else.
    if (display[end] != '.' || end + 1 == display.size()) return std::nullopt;
    for (std::size_t i = end + 1; i < display.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(display[i]))) return std::nullopt;
  }
  return number;
}

bool Connects(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
  if (path.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(fd);
  return connected;
}

}  // namespace

bool LocalXServerAnswers(int displayNumber) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
  return Connects(path, true) || Connects(path, false);
}

std::string MissingDisplayMessage(const std::string& program, const std::vector<std::string>& qtArguments,
                                  const EnvironmentReader& environment,
                                  const LocalDisplayProbe& localDisplayAnswers) {
  // The option wins over the variable, as in Qt.
  std::string platform;
  if (const std::string* option = QtOption(qtArguments, "platform"))
    platform = *option;
  else if (const char* variable = environment("QT_QPA_PLATFORM"); IsSet(variable))
    platform = variable;
  if (!platform.empty() && platform != "xcb") return {};
  if (QtOption(qtArguments, "display") != nullptr) return {};
  // Left to itself, Qt may take Wayland where it is offered.
  if (platform.empty() && IsSet(environment("WAYLAND_DISPLAY"))) return {};
  const std::string tail = "; velmora-batch runs without one";
  const char* display = environment("DISPLAY");
  if (!IsSet(display))
    return program + ": no display to open the window on (" +
           (platform.empty() ? "DISPLAY and WAYLAND_DISPLAY are" : "DISPLAY is") + " not set)" + tail;
  const std::optional<int> number = LocalDisplayNumber(display);
  if (!number || localDisplayAnswers(*number)) return {};
  return program + ": no X server answers on the display " + display + tail;
}

}  // namespace velmora
