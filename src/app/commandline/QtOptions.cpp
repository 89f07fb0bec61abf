/*
 * Holds a fixed table of Qt options and offers it whole, for the help text, or by name, for the
 * parser. An empty value field marks a switch; otherwise the parser takes a value after '=' or
 * from the next argument. A new entry is thereby both accepted and listed in --help. The array's
 * size must grow with it: a size too large would leave entries with an empty name, which "-=x"
 * would match.
 */
#include "app/commandline/QtOptions.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// As Qt's QGuiApplication and QApplication read them. The help of each fits
// on one line of --help beside the widest option, where it can.
constexpr std::array<QtOption, 19> kQtOptions = {{
    {"platform", "NAME[:OPTIONS]",
     "the platform plugin: xcb, wayland, offscreen... (default: $QT_QPA_PLATFORM, else Qt's choice)"},
    {"platformpluginpath", "DIR", "another folder of platform plugins (default: none)"},
    {"platformtheme", "NAME", "the platform theme (default: the desktop's)"},
    {"plugin", "NAME", "an input plugin to load (default: none)"},
    {"qwindowgeometry", "WxH+X+Y", "first window's size and place (default: centred)"},
    {"qwindowicon", "FILE", "the windows' icon (default: the program's own)"},
    {"qwindowtitle", "TITLE", "the first window's title (default: the edition's)"},
    {"session", "ID", "restore the desktop session ID (default: none)"},
    {"display", "DISPLAY", "the X display, X11 only (default: $DISPLAY)"},
    {"geometry", "WxH+X+Y", "as -qwindowgeometry, X11 only"},
    {"style", "NAME", "widget style: Fusion... (default: the desktop's)"},
    {"stylesheet", "FILE", "a style sheet for every widget (default: none)"},
    {"qmljsdebugger", "PORT", "Qt's QML debugger (no QML in Velmora; default: off)"},
    {"reverse", "", "right-to-left layout (default: left to right)"},
    {"widgetcount", "", "count the widgets left at exit (default: off)"},
    {"nograb", "", "never grab mouse or keys, X11 only (default: off)"},
    {"dograb", "", "grab even under a debugger, X11 only (default: off)"},
    {"sync", "", "synchronous X11 calls, for debugging (default: off)"},
    {"testability", "", "load Qt's testability plugin (default: off)"},
}};

}  // namespace

// The span points into a table that lives as long as the program, and its order is the order in
// --help.
std::span<const QtOption> QtOptions() { return kQtOptions; }

// The match is exact and case-sensitive, so "style" does not find "stylesheet", and any "=value"
// must be cut off first. The pointer returned refers to the table itself, so the caller does not
// free it.
const QtOption* FindQtOption(std::string_view name) {
  const auto found =
      std::find_if(kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& o) { return o.name == name; });
  return found == kQtOptions.end() ? nullptr : &*found;
}

}  // namespace velmora
