#pragma once
// The points of a sweep (--sweep POINTS.csv): one row each, read into what
// a lone run of velmora-batch with the same command line and that row's
// values would do.
//
// The header names the columns: the values --set takes (Dt, A1 .. D3),
// `document` (a path relative to the CSV's folder), `label`, and the
// runner's switches (`edition` 2010B or 2010; `blockade`, `cool`,
// `taoscope`, `pe_e_out`, `pes1_out`, `pes2_out`, `v_form` 0 or 1). A
// column a row leaves empty, like a column not there, takes the command
// line's value. Any other column, a bad value, a row of the wrong length, a
// duplicate label or a label with '/' is a UsageError naming where it is.

#include <string>
#include <vector>

#include "BatchOptions.h"
#include "ParameterOverrides.h"
#include "simulation/StepRules.h"

namespace velmora {

struct SweepPoint {
  int number = 0;        // from 1, in the CSV's order
  std::string label;     // as given; may be empty
  std::string fileName;  // LABEL.velm, or point-N.velm without a label
  std::string document;  // the document to start from; empty: the easy square
  std::vector<ParameterOverride> overrides;  // the command line's, then the row's
  StepOptions step;
  std::vector<std::string> values;  // the row's fields but the label, as written
};

struct SweepPlan {
  std::vector<std::string> valueColumns;  // the CSV's columns but the label, in its order
  std::vector<SweepPoint> points;
};

// Reads o.sweepPath (IoError when it cannot be read) into the points,
// each on o's command line.
SweepPlan ReadSweepPlan(const BatchOptions& o);

// The same from the CSV's text; `folder` is where its documents lie.
SweepPlan PlanFromCsv(const std::string& text, const std::string& name, const std::string& folder,
                      const BatchOptions& o);

}  // namespace velmora
