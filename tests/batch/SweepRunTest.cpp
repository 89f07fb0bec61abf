// velmora-batch --sweep: every point equals its lone run byte for byte; the
// summary; the CSV's errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRun.h"
#include "BatchRun.h"
#include "ScratchFolder.h"
#include "SweepCsv.h"
#include "SweepSummary.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/LatticeFixture.h"
#include "simulation/NumberText.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using batchtest::Result;
using batchtest::RunArgs;

using batchtest::ReadState;

// The summary keeps every bit of the distance, as the runner's other files do.
std::string DistanceText(Extended d) { return FileNumberText(d); }

// Sets up a lattice document at the root of the scratch folder and a square one under sweep/docs.
// A test writes its CSV with WriteCsv before it calls RunSweep.
class Sweep : public ScratchFolder {
 protected:
  // The base set-up comes first because Path and dir_ are used right after it. A failed ASSERT in
  // here keeps the test body from running on missing documents.
  void SetUp() override {
    ScratchFolder::SetUp();
    TaonState lattice = MakeLatticeFixture();
    lattice.Dt = 0.05L;
    RecordBuffer buffer;
    WriteDocument(Path("lattice.velm"), lattice, buffer);
    fs::create_directories(dir_ / "sweep" / "docs");
    ASSERT_EQ(RunArgs({"--square", "--steps", "3", "--out", Path("sweep/docs/square.velm")}).status, kExitOk);
  }
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // run reads it. Binary mode keeps each \r\n as the case has it.
  void WriteCsv(const std::string& text) { std::ofstream(Path("sweep/points.csv"), std::ios::binary) << text; }
  // Since --sweep and --summary are given here, a test that leaves one of them out has to call
  // RunArgs itself.
  Result RunSweep(std::vector<std::string> more) {
    std::vector<std::string> args = {"--sweep", Path("sweep/points.csv"), "--summary", Path("summary.csv")};
    args.insert(args.end(), more.begin(), more.end());
    return RunArgs(args);
  }
};

// One row of the sweep and the command line of its lone run.
struct PointCase {
  std::string label;  // as the CSV writes it
  std::string rest;   // the row's other fields, each after a comma
  // The name expected in --out-dir: the label without its CSV quoting plus .velm, or point-N.velm
  // for an empty label, with N counted from 1.
  std::string file;
  std::vector<std::string> lone;
  std::string status;  // "ok" or the lone run's fault
};

// Points on three threads: switches, a second document named relative to
// the CSV's folder, a point that faults, a row without a label. Each writes
// the bytes of its lone run, and the summary describes its last step.
TEST_F(Sweep, EveryPointEqualsItsLoneRun) {
  const std::string square = Path("sweep/docs/square.velm");
  // An empty field gives the lone run no option for that column. In the second row document and Dt
  // are empty, then come A1 1.5, edition 2010, blockade 0, an empty cool, taoscope 1, three empty
  // fields and v_form 1.
  const std::vector<PointCase> cases = {
      {"plain", ",,,,,,,,,,,", "plain.velm", {}, "ok"},
      {"switched", ",,,1.5,2010,0,,1,,,,1", "switched.velm",
       {"--set", "A1=1.5", "--edition", "2010", "--no-blockade", "--taoscope", "--v-form"}, "ok"},
      {"cooled", ",,0.02,,,,1,,1,1,,", "cooled.velm", {"--set", "Dt=0.02", "--cool", "--pe-e-out", "--pes1-out"},
       "ok"},
      {"\"far, away\"", ",docs/square.velm,1E1300,,,,,,,,,", "far, away.velm", {"--set", "Dt=1E1300", square},
       "step 2: Floating point overflow"},
      {"\"q\"\"\"", ",docs/square.velm,,,,,,,,,1,", "q\".velm", {"--pes2-out", square}, "ok"},
      {"", ",,,0.5,,1,,,,,,", "point-6.velm", {"--set", "A1=0.5", "--blockade"}, "ok"},
  };
  std::string csv = "label,document,Dt,A1,edition,blockade,cool,taoscope,pe_e_out,pes1_out,pes2_out,v_form\r\n";
  for (const PointCase& c : cases) csv += c.label + c.rest + "\r\n";
  WriteCsv(csv);
  // lattice.velm, out and lone.velm below are relative to this folder. docs/square.velm exists
  // only under sweep, so it is found only when resolved from the CSV's folder.
  const WorkingFolder here(dir_);
  // The step count has to stay at index 1, because the faulting case overwrites lone[1] to run
  // again with fewer steps.
  const std::vector<std::string> common = {"--steps", "12", "--set", "B3=0.2"};
  std::vector<std::string> sweep = common;
  sweep.insert(sweep.end(), {"--out-dir", "out", "--threads", "3", "lattice.velm"});
  const Result r = RunSweep(sweep);
  // One faulting point decides the exit status of the sweep, yet the other five still finish and
  // write their documents.
  EXPECT_EQ(r.status, kExitFault) << r.err;
  EXPECT_EQ(r.err, "point 4: step 2: Floating point overflow\n");

  std::istringstream summary(Bytes(Path("summary.csv")));
  std::string line;
  std::getline(summary, line);
  EXPECT_EQ(line, "label,document,Dt,A1,edition,blockade,cool,taoscope,pe_e_out,pes1_out,pes2_out,v_form,"
                  "last_step,mean_distance,status");
  // Rows are expected in the CSV's order, whichever thread finishes first, so one getline per case
  // keeps the summary in step with the list.
  for (const PointCase& c : cases) {
    std::vector<std::string> lone = common;
    lone.insert(lone.end(), c.lone.begin(), c.lone.end());
    if (lone.back() != square) lone.push_back("lattice.velm");
    // A copy, so that lone stays without --out and can be run again with another step count.
    std::vector<std::string> full = lone;
    full.insert(full.end(), {"--out", "lone.velm"});
    const Result alone = RunArgs(full);
    std::string last = "12";
    if (c.status == "ok") {
      ASSERT_EQ(alone.status, kExitOk) << alone.err;
      EXPECT_EQ(Bytes("out/" + c.file), Bytes("lone.velm")) << c.file;
    } else {
      EXPECT_EQ(alone.err, c.status + "\n");
      EXPECT_FALSE(fs::exists("out/" + c.file));
      // The summary describes step 1, the last one done.
      lone[1] = "1";
      lone.insert(lone.end(), {"--out", "lone.velm"});
      ASSERT_EQ(RunArgs(lone).status, kExitOk);
      last = "1";
    }
    // Cutting the five characters of .velm leaves the label the summary prints, so the row without
    // a label appears as point-6. CsvField puts the quotes back around a label with a comma.
    const std::string label = c.file.substr(0, c.file.size() - 5);
    std::getline(summary, line);
    // In either branch lone.velm now holds the state after step 12 or step 1, the one the row
    // describes. The CSV's fields come back as they were written, 1E1300 included.
    EXPECT_EQ(line, CsvField(label) + c.rest + "," + last + "," +
                        DistanceText(MeanCentroidDistance(ReadState("lone.velm"))) + "," + c.status);
  }
  EXPECT_FALSE(std::getline(summary, line)) << line;
}

// "--summary -" writes the summary to standard output; the reference
// engine's sweep gives the fast engine's summary.
TEST_F(Sweep, SummaryDashIsStandardOutput) {
  WriteCsv("label,A1,taoscope\na,1.2,1\nb,0.8,0\n");
  ASSERT_EQ(RunSweep({"--steps", "2", Path("lattice.velm")}).status, kExitOk);
  // RunArgs is called directly because RunSweep would add its own --summary. The file from the
  // first sweep is still there to compare with.
  const Result r = RunArgs({"--sweep", Path("sweep/points.csv"), "--summary", "-", "--steps", "2", "--engine",
                            "reference", "--threads", "2", Path("lattice.velm")});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out, Bytes(Path("summary.csv")));
  EXPECT_NE(r.out.find("\na,1.2,1,2,"), std::string::npos) << r.out;
}

// Mistakes in the CSV and in the command line are found before any step,
// with where they are.
TEST_F(Sweep, BadPointsAreUsageErrors) {
  const std::string csv = Path("sweep/points.csv");
  const struct {
    std::string csv;
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {"A1,Speed\n1,2\n", {"--square"}, ": unknown column 'Speed'"},
      {"A1,A1\n1,2\n", {"--square"}, ": column 'A1' appears twice"},
      {"label,A1\na,1\nb,1.x\n", {"--square"}, ": line 3 (point 2), column A1: "},
      {"label,\"A1\"\r\na,1\r\n\r\nb,NAN\r\n", {"--square"}, ": line 4 (point 2), column A1: a finite number"},
      {"cool\n2\n", {"--square"}, ": line 2 (point 1), column cool: 0 or 1, not '2'"},
      {"edition\n2011\n", {"--square"}, "column edition: 2010B or 2010, not '2011'"},
      {"edition,cool\n2010,1\n", {"--square"}, ": line 2 (point 1): cool: edition 2010 has no cooling"},
      {"label\na\nb\na\n", {"--square"}, ": point 3: a second point named a.velm"},
      {"label\npoint-2\n\"\"\n", {"--square"}, ": point 2: a second point named point-2.velm"},
      {"label\nx/y\n", {"--square"}, ": a label may not hold '/': x/y"},
      {"label,A1\na,1,2\n", {"--square"}, ": line 2 (point 1): 3 fields, the header has 2"},
      {"label\n\"open\n", {"--square"}, ": line 2: a quote that is never closed"},
      {"label\n\"a\"b\n", {"--square"}, ": line 2: text after a closing quote"},
      {"A1\n1\n", {}, ": line 2 (point 1): no document (give a document column, INPUT.velm or --square)"},
      {"A1\n", {"--square"}, ": no points"},
      {"A1\n1\n", {"--square", "--out", Path("x.velm")}, "--sweep writes --summary and --out-dir, not"},
      {"A1\n1\n", {"--square", Path("lattice.velm")}, "give either an input document or --square"},
      {"A1\n1\n", {"--square", "--summary", csv}, "--sweep and --summary name the same file"},
  };
  for (const auto& c : cases) {
    WriteCsv(c.csv);
    const Result r = RunSweep(c.args);
    EXPECT_EQ(r.status, kExitUsage) << c.csv;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.csv << "\n" << r.err;
    EXPECT_FALSE(fs::exists(Path("summary.csv"))) << c.csv;
  }
  EXPECT_NE(RunArgs({"--square", "--summary", Path("s.csv")}).err.find("--summary and --out-dir go with --sweep"),
            std::string::npos);
  EXPECT_NE(RunArgs({"--sweep", csv, "--square"}).err.find("--sweep needs --summary"), std::string::npos);
}

// A document the CSV names that cannot be read stops the sweep before its
// first step, as an input/output error.
TEST_F(Sweep, AMissingDocumentIsAnIoErrorBeforeAnyStep) {
  // Point a could run by itself, so the absence of out/a.velm shows that point b's document was
  // looked for before point a wrote its result.
  WriteCsv("label,document\na,docs/square.velm\nb,docs/none.velm\n");
  const Result r = RunSweep({"--steps", "5", "--out-dir", Path("out")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_NE(r.err.find("docs/none.velm: File not found"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(Path("out/a.velm")));
  EXPECT_FALSE(fs::exists(Path("summary.csv")));
}

TEST(SweepCsv, ReadsFieldsAsSpreadsheetsWriteThem) {
  // The second literal is split after the byte order mark because the letter a would otherwise be
  // read as one more hex digit. Its last row counts although no newline ends it. A blank line
  // gives no row, but a line holding only "" gives one empty field. Spaces around a field are
  // dropped, those inside quotes kept.
  const struct {
    std::string text;
    std::vector<std::vector<std::string>> rows;
  } cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBF" "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a\n\n\r\nx\n", {{"a"}, {"x"}}},
      {" a , b \n\" x, \"\"y\"\"\nz\" ,\n", {{"a", "b"}, {" x, \"y\"\nz", ""}}},
      {"a,\"\"\n\"\"\n", {{"a", ""}, {""}}},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (const CsvRow& row : ParseCsv(c.text, "t.csv")) rows.push_back(row.fields);
    EXPECT_EQ(rows, c.rows) << c.text;
  }
  EXPECT_EQ(ParseCsv("a\n\"x\ny\"\nb\n", "t.csv")[2].line, 4);
  // CsvField has to quote whatever ParseCsv would otherwise split, trim or unquote, the leading
  // space of " edge" included.
  for (const std::string field : {"plain", "a,b", "say \"hi\"", " edge", "two\nlines"})
    EXPECT_EQ(ParseCsv(CsvField(field) + "\n", "t.csv")[0].fields[0], field);
}

}  // namespace
}  // namespace velmora
