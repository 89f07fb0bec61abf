// The window programs' check for a display, made before Qt starts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/programs/DisplayCheck.h"

namespace velmora {
namespace {

// Drives MissingDisplayMessage through a table, with no real environment and no X server needed.
// Each case supplies the variables, the Qt command line and whether a message is due; the one test
// feeds them in through a lookup function and a probe function. An empty result means a window
// program may start.
struct DisplayCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::vector<std::string> qtArguments;
  bool missing;
};

// The fake X server answers on display :0 only.
const DisplayCase kCases[] = {
    {"empty environment", {}, {"velmora2010b"}, true},
    {"X11 chosen, no DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}, {"velmora2010b"}, true},
    {"X11 chosen, Wayland offered", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {"velmora2010b"}, true},
    {"empty DISPLAY", {{"DISPLAY", ""}}, {"velmora2010b"}, true},
    {"X11 by option, no DISPLAY", {{"QT_QPA_PLATFORM", "offscreen"}}, {"velmora2010b", "-platform", "xcb"}, true},
    {"no server on the display", {{"DISPLAY", ":99"}}, {"velmora2010b"}, true},
    {"no server, with a screen", {{"DISPLAY", "unix:7.1"}}, {"velmora2010b"}, true},
    {"DISPLAY", {{"DISPLAY", ":0"}}, {"velmora2010b"}, false},
    {"DISPLAY with a screen", {{"DISPLAY", ":0.0"}}, {"velmora2010b"}, false},
    {"remote display, not probed", {{"DISPLAY", "localhost:10.0"}}, {"velmora2010b"}, false},
    {"odd display text, left to Qt", {{"DISPLAY", ":5.x\nmore"}}, {"velmora2010b"}, false},
    {"WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"velmora2010b"}, false},
    {"Wayland beside a dead X display", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":99"}}, {"velmora2010b"}, false},
    {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {"velmora2010b"}, false},
    {"offscreen by option", {}, {"velmora2010b", "--platform", "offscreen"}, false},
    {"display by option", {}, {"velmora2010b", "-display", ":1"}, false},
};

TEST(DisplayCheckTest, AnswersEachCase) {
  for (const DisplayCase& c : kCases) {
    // An unset variable reads as nullptr and a set but empty one as "", so the table can tell
    // "empty environment" from "empty DISPLAY". The pointer stays valid because it points into the
    // case's own map.
    const EnvironmentReader read = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    // Only display number 0 answers the probe, so ":99" and "unix:7.1" give a message.
    // "localhost:10.0" gives none although the probe would refuse 10.
    const std::string message =
        MissingDisplayMessage("velmora2010", c.qtArguments, read, [](int number) { return number == 0; });
    EXPECT_EQ(!message.empty(), c.missing) << c.name;
    if (c.missing) {
      // Searching backwards from position 0 can match only at the start, so this checks the
      // program name prefix.
      EXPECT_EQ(message.rfind("velmora2010: ", 0), 0u) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      EXPECT_NE(message.find("display"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace velmora
