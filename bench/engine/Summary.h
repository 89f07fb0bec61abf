#pragma once
// velmora-bench --summary: the engine's figures side by side in one run.

namespace velmora::bench {

// Prints the tables; returns the program's exit status.
int PrintSummary();

}  // namespace velmora::bench
