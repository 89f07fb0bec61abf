#pragma once
// Sets PATH while it lives, for tests of what a missing or failing program
// on PATH does.

#include <cstdlib>
#include <string>

namespace velmora::test {

class PathVariable {
 public:
  explicit PathVariable(const std::string& value) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", value.c_str(), 1);
  }
  ~PathVariable() { ::setenv("PATH", old_.c_str(), 1); }
  PathVariable(const PathVariable&) = delete;
  PathVariable& operator=(const PathVariable&) = delete;

 private:
  std::string old_;
};

}  // namespace velmora::test
