#pragma once
// Parts of velmora-bench --summary that live in optional parts of the
// benchmark program (the window's run needs Qt): each registers itself at
// start-up and prints its lines and its figures for the targets' table.

#include <string>
#include <vector>

namespace velmora::bench {

// One figure against its target, for the table that ends the summary.
struct TargetFigure {
  std::string name;
  double value = 0;
  double target = 0;
};

// Prints its section and returns its figures.
using SummarySection = std::vector<TargetFigure> (*)();

// Adds a section (call it from a static initialiser); returns true.
bool AddSummarySection(SummarySection section);

// The sections registered, in the order they were.
const std::vector<SummarySection>& SummarySections();

}  // namespace velmora::bench
