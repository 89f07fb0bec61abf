#pragma once
// The floating-point environment of the calling thread, held for the
// duration of one call into the core.

#include <cfenv>

namespace velmora::python {

// Saves the caller's environment (Python's and numpy's), prepares the
// system's control word with clear flags, and restores the caller's
// environment at the end, so no flag raised by the core leaks into numpy.
class CoreFpEnvironment {
 public:
  CoreFpEnvironment();
  ~CoreFpEnvironment();
  CoreFpEnvironment(const CoreFpEnvironment&) = delete;
  CoreFpEnvironment& operator=(const CoreFpEnvironment&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace velmora::python
