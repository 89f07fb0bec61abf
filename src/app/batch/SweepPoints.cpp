/*
 * Turns the CSV of a sweep into a plan with one point for each row after the header. Each point
 * starts from the command line's options, and its cells are then laid over them. The header is
 * checked before any row is read, and the later steps rely on that: a column name that reaches
 * PointReader is known and appears once. Bad input throws UsageError, so a plan is returned whole
 * or not at all.
 */
#include "SweepPoints.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "SweepCsv.h"
#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"
#include "simulation/DocumentValues.h"

namespace velmora {

namespace {

// A switch column: 0 or 1 into its field of StepOptions.
struct SwitchColumn {
  const char* name;
  // Returns a reference so that one table can set both direct fields and those nested in switches,
  // which a plain member pointer cannot name.
  bool& (*field)(StepOptions&);
};

constexpr SwitchColumn kSwitchColumns[] = {
    {"blockade", [](StepOptions& s) -> bool& { return s.Blockade; }},
    {"cool", [](StepOptions& s) -> bool& { return s.Cool; }},
    {"taoscope", [](StepOptions& s) -> bool& { return s.switches.taoscope; }},
    {"pe_e_out", [](StepOptions& s) -> bool& { return s.switches.group1Off; }},
    {"pes1_out", [](StepOptions& s) -> bool& { return s.switches.group2Off; }},
    {"pes2_out", [](StepOptions& s) -> bool& { return s.switches.group3Off; }},
    {"v_form", [](StepOptions& s) -> bool& { return s.switches.vForm; }},
};

const DocumentValue* ValueNamed(const std::string& name) {
  for (const DocumentValue& v : kDocumentValues)
    if (name == v.name) return &v;
  return nullptr;
}

const SwitchColumn* SwitchNamed(const std::string& name) {
  for (const SwitchColumn& s : kSwitchColumns)
    if (name == s.name) return &s;
  return nullptr;
}

bool IsKnownColumn(const std::string& name) {
  return name == "label" || name == "document" || name == "edition" || ValueNamed(name) != nullptr ||
         SwitchNamed(name) != nullptr;
}

std::string KnownColumns() {
  std::string names = "label, document, edition";
  for (const SwitchColumn& s : kSwitchColumns) names += std::string(", ") + s.name;
  for (const DocumentValue& v : kDocumentValues) names += std::string(", ") + v.name;
  return names;
}

void CheckHeader(const std::vector<std::string>& header, const std::string& name) {
  std::set<std::string> seen;
  for (const std::string& column : header) {
    if (!IsKnownColumn(column))
      throw UsageError(name + ": unknown column '" + column + "' (the columns are " + KnownColumns() + ")");
    if (!seen.insert(column).second) throw UsageError(name + ": column '" + column + "' appears twice");
  }
}

// Builds one point from its row; `where` names the row in messages.
class PointReader {
 public:
  PointReader(const BatchOptions& o, const std::string& folder, const std::string& where)
      : o_(o), folder_(folder), where_(where) {}

  SweepPoint Read(const std::vector<std::string>& header, const std::vector<std::string>& fields, int number) {
    SweepPoint p;
    p.number = number;
    p.step = o_.step;
    p.document = o_.square ? std::string() : o_.inputPath;
    // Overrides apply in order and the last one wins, so the sequence here is the precedence: the
    // dt option, then the command line's overrides, then the row. With dt 0.5, an override Dt=0.25
    // and a Dt cell of 0.1, the point runs with 0.1.
    if (o_.dt) p.overrides.push_back({&TaonState::Dt, "Dt", *o_.dt});
    p.overrides.insert(p.overrides.end(), o_.overrides.begin(), o_.overrides.end());
    for (std::size_t c = 0; c < header.size(); ++c) {
      // Leaves out the label just as valueColumns does, so values and column names stay aligned.
      // Empty cells are stored too.
      if (header[c] != "label") p.values.push_back(fields[c]);
      // An empty cell leaves the setting from the command line in place.
      if (!fields[c].empty()) Take(header[c], fields[c], p);
    }
    // Checked after the whole row, since cool and edition may stand in either order and either may
    // come from the command line.
    if (p.step.Cool && !RulesOf(p.step.edition).hasCool)
      throw UsageError(where_ + ": cool: edition 2010 has no cooling");
    if (p.document.empty() && !o_.square && o_.inputPath.empty())
      throw UsageError(where_ + ": no document (give a document column, INPUT.velm or --square)");
    // Point 3 without a label becomes point-3.velm; the label hot gives hot.velm.
    p.fileName = p.label.empty() ? "point-" + std::to_string(number) + ".velm" : p.label + ".velm";
    return p;
  }

 private:
  void Take(const std::string& column, const std::string& text, SweepPoint& p) const {
    const std::string at = where_ + ", column " + column;
    if (column == "label") {
      // The label becomes a file name, and a slash would turn part of it into a folder.
      if (text.find('/') != std::string::npos) throw UsageError(at + ": a label may not hold '/': " + text);
      p.label = text;
    } else if (column == "document") {
      p.document = (std::filesystem::path(folder_) / text).string();
    } else if (column == "edition") {
      if (text == "2010B") p.step.edition = Edition::Velmora2010B;
      else if (text == "2010") p.step.edition = Edition::Velmora2010;
      else throw UsageError(at + ": 2010B or 2010, not '" + text + "'");
    } else if (const SwitchColumn* s = SwitchNamed(column)) {
      if (text != "0" && text != "1") throw UsageError(at + ": 0 or 1, not '" + text + "'");
      s->field(p.step) = text == "1";
    } else {
      // Not null here: CheckHeader has refused unknown columns, and the branches above took the
      // other known ones.
      const DocumentValue* v = ValueNamed(column);
      p.overrides.push_back({v->member, column, OptionNumber(at, text)});
    }
  }

  const BatchOptions& o_;
  const std::string& folder_;
  const std::string& where_;
};

// Two points may not write one file.
void CheckFileNames(const SweepPlan& plan, const std::string& name) {
  // Compares final names, so a first row labelled point-2 clashes with a second row that has no
  // label.
  std::set<std::string> names;
  for (const SweepPoint& p : plan.points)
    if (!names.insert(p.fileName).second)
      throw UsageError(name + ": point " + std::to_string(p.number) + ": a second point named " + p.fileName);
}

}  // namespace

SweepPlan PlanFromCsv(const std::string& text, const std::string& name, const std::string& folder,
                      const BatchOptions& o) {
  const std::vector<CsvRow> rows = ParseCsv(text, name);
  if (rows.empty()) throw UsageError(name + ": no header line");
  const std::vector<std::string>& header = rows[0].fields;
  CheckHeader(header, name);
  SweepPlan plan;
  for (const std::string& column : header)
    if (column != "label") plan.valueColumns.push_back(column);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const int number = static_cast<int>(r);
    const std::string where =
        name + ": line " + std::to_string(rows[r].line) + " (point " + std::to_string(number) + ")";
    // Read indexes the fields by header position, so the two lengths must agree before it runs.
    if (rows[r].fields.size() != header.size())
      throw UsageError(where + ": " + std::to_string(rows[r].fields.size()) + " fields, the header has " +
                       std::to_string(header.size()));
    // PointReader keeps references to folder and where, so it is used up within this statement
    // while both are alive.
    plan.points.push_back(PointReader(o, folder, where).Read(header, rows[r].fields, number));
  }
  if (plan.points.empty()) throw UsageError(name + ": no points");
  CheckFileNames(plan, name);
  return plan;
}

SweepPlan ReadSweepPlan(const BatchOptions& o) {
  std::ifstream in(o.sweepPath, std::ios::binary);
  if (!in) throw IoError(IoCodeFor(FileStep::OpenExisting, errno), o.sweepPath, errno);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw IoError(IoCode::ReadFault, o.sweepPath, errno);
  // Empty for a bare file name, in which case relative documents count from the working directory.
  const std::string folder = std::filesystem::path(o.sweepPath).parent_path().string();
  return PlanFromCsv(text, o.sweepPath, folder, o);
}

}  // namespace velmora
