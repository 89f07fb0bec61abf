#pragma once
// Qt's own command-line options that the windows pass on to Qt untouched:
// one table for the parser and the --help text alike.

#include <span>
#include <string_view>

namespace velmora {

struct QtOption {
  std::string_view name;   // without dashes: Qt takes one or two
  std::string_view value;  // the value's name in --help; empty: a switch
  std::string_view help;   // what it does and its default, for --help
};

std::span<const QtOption> QtOptions();

// The option called `name` (without dashes), or nullptr.
const QtOption* FindQtOption(std::string_view name);

}  // namespace velmora
