#pragma once
// Whether a window program has a display to open its window on, asked
// before Qt is: Qt answers a missing display with several lines and an
// abort. Only the case Qt cannot get round is caught here (the X11 platform,
// chosen or by default, and neither DISPLAY nor WAYLAND_DISPLAY set); any
// other platform named by QT_QPA_PLATFORM or -platform is left to Qt.

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Exit status of a window program started without a display.
inline constexpr int kExitNoDisplay = 1;

// Reads one environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The one line to print when there is no display for the window, empty when
// there may be one. `qtArguments` are Qt's own options, the program name
// first.
std::string MissingDisplayMessage(const std::string& program, const std::vector<std::string>& qtArguments,
                                  const EnvironmentReader& environment);

}  // namespace velmora
