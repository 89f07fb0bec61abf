#pragma once
// velmora-bench --startup: seconds from starting each edition's program to
// its first painted frame, with no start file and with a document.

namespace velmora::bench {

// Prints the table; returns the program's exit status.
int PrintStartupTimes();

}  // namespace velmora::bench
