#include "SummarySections.h"

namespace velmora::bench {

namespace {

// A function's static: filled by initialisers of other files, whatever
// their order.
std::vector<SummarySection>& Sections() {
  static std::vector<SummarySection> sections;
  return sections;
}

}  // namespace

bool AddSummarySection(SummarySection section) {
  Sections().push_back(section);
  return true;
}

const std::vector<SummarySection>& SummarySections() { return Sections(); }

}  // namespace velmora::bench
