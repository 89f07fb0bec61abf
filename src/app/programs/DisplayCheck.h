#pragma once
// Whether a window program has a display to open its window on, asked
// before Qt is: Qt answers a missing display with several lines and an
// abort. Only what Qt cannot get round is caught here, on the X11 platform
// (chosen, or by default): neither DISPLAY nor WAYLAND_DISPLAY set, or a
// local DISPLAY (":N") where no X server answers. Any other platform named
// by QT_QPA_PLATFORM or -platform, and a remote display, are left to Qt.

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Exit status of a window program started without a display.
inline constexpr int kExitNoDisplay = 1;

// Reads one environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// True when an X server answers on the local socket of display number N.
using LocalDisplayProbe = std::function<bool(int displayNumber)>;

// The one line to print when there is no display for the window, empty when
// there may be one. `qtArguments` are Qt's own options, the program name
// first.
std::string MissingDisplayMessage(const std::string& program, const std::vector<std::string>& qtArguments,
                                  const EnvironmentReader& environment,
                                  const LocalDisplayProbe& localDisplayAnswers);

// Connects to the X server's local socket (the abstract one, then the one
// in /tmp/.X11-unix), as the X11 platform does.
bool LocalXServerAnswers(int displayNumber);

}  // namespace velmora
