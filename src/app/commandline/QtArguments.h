#pragma once
// A writable argc/argv built from strings, for QApplication, which keeps
// references to both for its whole life: keep this object alive as long.

#include <string>
#include <vector>

namespace velmora {

class QtArguments {
 public:
  explicit QtArguments(std::vector<std::string> args);
  QtArguments(const QtArguments&) = delete;
  QtArguments& operator=(const QtArguments&) = delete;

  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> storage_;
  std::vector<char*> pointers_;
  int argc_;
};

}  // namespace velmora
