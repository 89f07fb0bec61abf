// velmora-batch --observables: the quantities of the sampled steps as CSV.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRun.h"
#include "BatchRun.h"
#include "ScratchFolder.h"
#include "documents/Document.h"
#include "documents/ObservablesCsv.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "figures/LatticeFixture.h"

namespace velmora {
namespace {

// Checks the CSV of --observables by running the batch program in this process and comparing text.
// Expected rows are mostly rebuilt from documents: a second run saves its state with --out, the
// fixture reads that back and formats it as a row, and the CSV must equal this header plus those
// rows. Where quantities are absent the rows are written out by hand, which also pins the column
// order.
constexpr const char* kHeader =
    "step,present,kinetic_energy,kinetic_energy_1,kinetic_energy_2,kinetic_energy_3,momentum_x,momentum_y,"
    "momentum_z,centroid_x,centroid_y,centroid_z,radius_of_gyration,min_distance\n";

class ObservablesRun : public ScratchFolder {
 protected:
  // Drops standard output and passes no picture maker, so the --png cases below are ones refused
  // as usage errors.
  int Run(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::ostringstream out, e;
    const int status = RunBatch(args, out, e, false);
    if (err != nullptr) *err = e.str();
    return status;
  }
  static TaonState Read(const std::string& path) { return batchtest::ReadState(path); }
  // `step` is only the number printed in the row; nothing compares it with the document, so the
  // caller must pass the step count that produced it.
  std::string RowOf(const std::string& document, long long step) {
    std::string row;
    AppendObservablesRow(row, step, ObservablesOf(Read(document)));
    return row;
  }
  void Write(const std::string& name, const TaonState& st) {
    RecordBuffer buffer;
    WriteDocument(Path(name), st, buffer);
  }
};

// Rows at step 0 and every N steps, each the quantities of the state that a
// run of as many steps leaves.
TEST_F(ObservablesRun, RowsAreTheQuantitiesOfTheSampledSteps) {
  TaonState start = MakeLatticeFixture();
  start.Present[7] = 0;
  start.Dt = 0.05L;
  Write("s0.velm", start);
  std::string err;
  // Seven steps sampled every 3 give rows 0, 3 and 6; the last step, 7, gets none.
  ASSERT_EQ(Run({Path("s0.velm"), "--steps", "7", "--every", "3", "--observables", Path("q.csv")}, &err), kExitOk)
      << err;
  std::string expected = kHeader + RowOf(Path("s0.velm"), 0);
  for (int k : {3, 6}) {
    ASSERT_EQ(Run({Path("s0.velm"), "--steps", std::to_string(k), "--out", Path("s.velm")}), kExitOk);
    expected += RowOf(Path("s.velm"), k);
  }
  EXPECT_EQ(Bytes(Path("q.csv")), expected);
  EXPECT_EQ(expected.find(",,"), std::string::npos);
  EXPECT_NE(expected.find("\n3,59,"), std::string::npos);  // 59 present taons
}

// A quantity without a value is an empty field: no distance with one taon,
// no centroid nor radius with none.
TEST_F(ObservablesRun, AbsentQuantitiesAreEmptyFields) {
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  st.Present[2] = st.Present[3] = st.Present[4] = 0;
  Write("one.velm", st);
  // The same state is reused, so one.velm has to be written before its last present taon is
  // removed.
  st.Present[1] = 0;
  Write("none.velm", st);
  ASSERT_EQ(Run({Path("one.velm"), "--observables", Path("one.csv")}), kExitOk);
  ASSERT_EQ(Run({Path("none.velm"), "--observables", Path("none.csv")}), kExitOk);
  // The lone taon is its own centroid, with radius 0; the row ends in a comma because the 14th
  // field, min_distance, is empty. In the row for none, nine zeros and five empty fields make up
  // the same 14.
  EXPECT_EQ(Bytes(Path("one.csv")), std::string(kHeader) + "0,1,0,0,0,0,0,0,0,0.212,0.212,-0.212,0,\n");
  EXPECT_EQ(Bytes(Path("none.csv")), std::string(kHeader) + "0,0,0,0,0,0,0,0,0,,,,,\n");
}

// On a fault the rows of the completed steps stay; "-" is standard output.
TEST_F(ObservablesRun, AFaultKeepsTheCompletedRows) {
  std::string err;
  // Without --every each step is sampled. 1E1300 squared is 1E2600, which an 80-bit long double
  // still holds, but squaring that again gives 1E5200, beyond its limit of about 1.2E4932.
  EXPECT_EQ(Run({"--square", "--steps", "10", "--set", "Dt=1E1300", "--observables", Path("q.csv")}, &err),
            kExitFault);
  EXPECT_EQ(err, "step 2: Floating point overflow\n");
  ASSERT_EQ(Run({"--square", "--set", "Dt=1E1300", "--steps", "1", "--out", Path("one.velm")}), kExitOk);
  ASSERT_EQ(Run({"--square", "--set", "Dt=1E1300", "--out", Path("zero.velm")}), kExitOk);
  EXPECT_EQ(Bytes(Path("q.csv")), kHeader + RowOf(Path("zero.velm"), 0) + RowOf(Path("one.velm"), 1));
}

// Two outputs may share neither a file nor standard output, and --trails and --colour-by are
// refused without a picture.
TEST_F(ObservablesRun, TheOptionsTogether) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::vector<Case> cases = {
      {{"--square", "--observables", "-", "--every", "2", "--steps", "4"}, kExitOk},
      {{"--square", "--observables", ""}, kExitUsage},
      {{"--square", "--observables", Path("x"), "--trajectory", Path("x")}, kExitUsage},
      {{"--square", "--observables", "-", "--trajectory", "-"}, kExitUsage},
      {{"--square", "--trails", "5"}, kExitUsage},
      {{"--square", "--colour-by", "speed"}, kExitUsage},
      {{"--square", "--png", Path("p.png"), "--colour-by", "mass"}, kExitUsage},
      {{"--square", "--png", Path("p.png"), "--trails", "10001"}, kExitUsage},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.args), c.status) << ::testing::PrintToString(c.args);
  std::ostringstream out, err;
  // Called directly because Run would discard the standard output that is examined here.
  ASSERT_EQ(RunBatch({"--square", "--observables", "-", "--every", "2", "--steps", "4"}, out, err, false), kExitOk);
  const std::string csv = out.str();
  EXPECT_EQ(csv.rfind(kHeader, 0), 0u);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);  // the header and steps 0, 2, 4
}

}  // namespace
}  // namespace velmora
