#include "app/commandline/QtArguments.h"

namespace velmora {

QtArguments::QtArguments(std::vector<std::string> args) : storage_(std::move(args)) {
  for (std::string& arg : storage_) pointers_.push_back(arg.data());
  argc_ = static_cast<int>(storage_.size());
  pointers_.push_back(nullptr);  // argv[argc] is a null pointer, as C promises
}

}  // namespace velmora
