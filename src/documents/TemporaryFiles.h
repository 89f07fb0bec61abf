#pragma once
// The temporary files a safe write makes beside its target:
// ".NAME.velmora-DIGITS" in the target's folder.

#include <ctime>
#include <string>

namespace velmora {

// A fresh temporary name for the target path.
std::string TemporaryNameFor(const std::string& target);

// Whether an entry name of the target's folder is a temporary name of that
// target (and of no other).
bool IsTemporaryNameOf(const std::string& entry, const std::string& target);

// Removes the temporary files of target left behind by a crashed or killed
// write: regular files of our own pattern for this very target, last changed
// before olderThan. Nothing else is touched; failures are ignored (the files
// are only litter).
void RemoveStaleTemporaries(const std::string& target, std::time_t olderThan);

}  // namespace velmora
