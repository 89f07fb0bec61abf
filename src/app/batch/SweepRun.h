#pragma once
// velmora-batch --sweep: every point of a sweep's CSV run as a lone run of
// the same command line with the point's values would run it, K points at
// once (--threads, default one per core), each on one engine thread, so
// each point's bits are those of its lone run. A point that faults stops
// alone. The summary goes to --summary in the CSV's order, the final
// documents of the points that ran through to --out-dir.

#include <iosfwd>

#include "BatchOptions.h"

namespace velmora {

// Runs the sweep of `o`; returns 0 when every point ran through, 3 when
// one faulted, 4 when a point's document could not be written. A bad CSV
// throws UsageError and an unreadable input IoError, before any step.
int RunSweep(const BatchOptions& o, std::ostream& out, std::ostream& err);

}  // namespace velmora
