#pragma once
// velmora-bench --recording: what recording a run costs (memory, speed) and
// how long showing a recorded step takes.

namespace velmora::bench {

// Prints the figures; returns the program's exit status.
int PrintRecordingFigures();

}  // namespace velmora::bench
