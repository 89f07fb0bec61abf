#include "ObservablesCsv.h"

#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The one place the rows' number text is chosen: the trajectory's, which
// keeps every bit.
std::string NumberOf(Extended value) { return FileNumberText(value); }

std::string MakeHeader() {
  std::string header = "step";
  for (const ObservableColumn& column : kObservableColumns) header += std::string(",") + column.name;
  return header + "\n";
}

}  // namespace

const std::string& ObservablesHeader() {
  static const std::string header = MakeHeader();
  return header;
}

void AppendObservablesRow(std::string& out, long long step, const Observables& o) {
  out += std::to_string(step);
  for (const ObservableColumn& column : kObservableColumns) {
    out += ',';
    if (const auto value = column.value(o)) out += NumberOf(*value);
  }
  out += '\n';
}

}  // namespace velmora
