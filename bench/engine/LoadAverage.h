#pragma once
// The machine's load average over one, five and fifteen minutes, printed
// at the head of a benchmark's figures: on a shared machine they tell how
// far the figures can be trusted.

#include <fstream>
#include <string>

namespace velmora::bench {

inline std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace velmora::bench
