// The headless runner from the outside: options, listing, documents, faults.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunBatch(args, out, err, false);
  return {status, out.str(), err.str()};
}

class Batch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-batch-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
};

TEST_F(Batch, BadCommandLinesPrintUsage) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--square", "doc.velm"},
      {"--square", "--steps", "-1"},
      {"--square", "--edition", "2011"},
      {"--square", "--dt", "0,5"},
      {"--square", "--listing", "both"},
      {"--square", "--frobnicate"},
      {"--square", "--edition", "2010", "--cool"},
      {"--square", "--out"},
      {"--square", "--steps", "99999999999999999999"},
      {"--square", "--steps", " 3"},
      {"--square", "--steps", "2147483648"},
      {"--square", "--threads", "0"},
      {"--square", "--threads", "3000000000"},
      {"--square", "--set"},
      {"--square", "--set", "A1"},
      {"--square", "--set", "E1=2"},
      {"--square", "--set", "a1=2"},
      {"--square", "--set", "A1=0,5"},
      {"--square", "--set", "A1="},
      {"--square", "--dt", "0.1", "--set", "Dt=0.2"},
      {"--square", "--set", "Dt=0.2", "--dt", "0.1"},
  };
  for (const auto& args : bad) {
    const Result r = RunArgs(args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("usage: velmora-batch"), std::string::npos);
  }
}

TEST_F(Batch, SquareListingMatchesTheStepsDoneByHand) {
  const Result r = RunArgs({"--square", "--steps", "3", "--dt", "0.01", "--listing", "coordinates"});
  ASSERT_EQ(r.status, kExitOk) << r.err;

  TaonState st;
  st.TaonCount = 60;
  BuildFigure(st, false, 1);
  st.Dt = 0.01L;
  const StepOptions o;  // 2010B, Blockade, Gravoscope
  for (int n = 0; n < 3; ++n) ReferenceStep(st, o);
  std::ostringstream expected;
  for (int i = 1; i <= 60; ++i) {
    expected << i;
    for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i]})
      expected << '\t' << (st.IsPresent(i) ? FloatToText(v, '.') : "");
    expected << '\n';
  }
  EXPECT_EQ(r.out, expected.str());
  EXPECT_NE(r.out.find("1\t0.2"), std::string::npos);  // the square moved a little
  EXPECT_NE(r.out.find("\n5\t\t\t\n"), std::string::npos);
}

TEST_F(Batch, DocumentsRoundTripAndRunsRepeatBitForBit) {
  ASSERT_EQ(RunArgs({"--square", "--dt", "0.02", "--out", Path("start.velm")}).status, kExitOk);
  for (const char* edition : {"2010B", "2010"}) {
    const std::vector<std::string> args = {Path("start.velm"), "--edition", edition, "--steps", "4",
                                           "--taoscope", "--v-form", "--no-blockade"};
    auto withOut = [&](const std::string& name) {
      auto a = args;
      a.insert(a.end(), {"--out", Path(name), "--engine", "reference"});
      return a;
    };
    ASSERT_EQ(RunArgs(withOut("a.velm")).status, kExitOk);
    ASSERT_EQ(RunArgs(withOut("b.velm")).status, kExitOk);
    EXPECT_EQ(Bytes(Path("a.velm")).size(), 3784u);
    EXPECT_EQ(Bytes(Path("a.velm")), Bytes(Path("b.velm")));
    EXPECT_NE(Bytes(Path("a.velm")), Bytes(Path("start.velm")));
  }
  // Four steps at once equal two and two through a saved document.
  ASSERT_EQ(RunArgs({Path("start.velm"), "--steps", "4", "--out", Path("four.velm")}).status, kExitOk);
  ASSERT_EQ(RunArgs({Path("start.velm"), "--steps", "2", "--out", Path("two.velm")}).status, kExitOk);
  ASSERT_EQ(RunArgs({Path("two.velm"), "--steps", "2", "--out", Path("twotwo.velm")}).status, kExitOk);
  EXPECT_EQ(Bytes(Path("four.velm")), Bytes(Path("twotwo.velm")));
}

// --set gives the bytes of a run of a document that holds the values.
TEST_F(Batch, OverridesEqualAHandMadeDocument) {
  struct Case {
    std::vector<std::string> sets;
    std::vector<std::pair<Extended TaonState::*, Extended>> fields;
  };
  const std::vector<Case> cases = {
      {{"Dt=0.03"}, {{&TaonState::Dt, 0.03L}}},
      {{"A1=1.5", "B1=-0.25"}, {{&TaonState::A1, 1.5L}, {&TaonState::B1, -0.25L}}},
      {{"A2=2", "B2=0.1", "C2=3E-2", "D2=7"},
       {{&TaonState::A2, 2}, {&TaonState::B2, 0.1L}, {&TaonState::C2, 3E-2L}, {&TaonState::D2, 7}}},
      {{"A3=0.5", "B3=0.2", "C3=0.1", "D3=1E-3", "D3=4"},  // the later D3 wins
       {{&TaonState::A3, 0.5L}, {&TaonState::B3, 0.2L}, {&TaonState::C3, 0.1L}, {&TaonState::D3, 4}}},
  };
  TaonState start;
  start.TaonCount = 60;
  BuildFigure(start, false, 1);
  start.Dt = 0.01L;
  RecordBuffer buffer;
  WriteDocument(Path("start.velm"), start, buffer);
  for (const Case& c : cases) {
    TaonState edited = start;
    for (const auto& [field, value] : c.fields) edited.*field = value;
    WriteDocument(Path("edited.velm"), edited, buffer);
    ASSERT_EQ(RunArgs({Path("edited.velm"), "--steps", "3", "--out", Path("byhand.velm")}).status, kExitOk);

    std::vector<std::string> args = {Path("start.velm"), "--steps", "3", "--out", Path("set.velm")};
    for (const std::string& s : c.sets) args.insert(args.end(), {"--set", s});
    const Result r = RunArgs(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(Bytes(Path("set.velm")), Bytes(Path("byhand.velm"))) << c.sets.front();
    EXPECT_NE(Bytes(Path("set.velm")), Bytes(Path("start.velm")));
  }
}

TEST_F(Batch, AFaultNamesItsStepAndWritesNothing) {
  // Two taons at one position: the first step divides by zero.
  TaonState st;
  st.TaonCount = 60;
  BuildFigure(st, false, 1);
  st.CoordX[2] = st.NextX[2] = st.CoordX[1];
  st.CoordZ[2] = st.NextZ[2] = st.CoordZ[1];
  RecordBuffer buffer;
  WriteDocument(Path("clash.velm"), st, buffer);

  const Result r = RunArgs({Path("clash.velm"), "--steps", "5", "--out", Path("never.velm")});
  EXPECT_EQ(r.status, kExitFault);
  EXPECT_EQ(r.err, "step 1: Floating point division by zero\n");
  EXPECT_FALSE(fs::exists(Path("never.velm")));
}

TEST_F(Batch, IoErrorsExitWithTheSystemsMessage) {
  Result r = RunArgs({Path("missing.velm")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: File not found\n");

  std::ofstream(Path("short.velm"), std::ios::binary) << std::string(3783, '\0');
  r = RunArgs({Path("short.velm")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: Read beyond end of file\n");

  r = RunArgs({"--square", "--out", Path("no/such/folder/x.velm")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: Invalid filename\n");
}

// A listing that cannot be written is an I/O error, not a success.
TEST_F(Batch, AFailedListingWriteExitsWithAnIoError) {
  struct FullBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunBatch({"--square", "--listing", "coordinates"}, out, err, false), kExitIo);
  EXPECT_EQ(err.str().rfind("velmora-batch: ", 0), 0u);
}

TEST_F(Batch, GapBytesComeFromTheInput) {
  ASSERT_EQ(RunArgs({"--square", "--out", Path("plain.velm")}).status, kExitOk);
  std::string bytes = Bytes(Path("plain.velm"));
  bytes[12] = '\x5A';
  bytes[3781] = '\x7E';
  std::ofstream(Path("gaps.velm"), std::ios::binary) << bytes;
  ASSERT_EQ(RunArgs({Path("gaps.velm"), "--steps", "1", "--out", Path("after.velm")}).status, kExitOk);
  const std::string after = Bytes(Path("after.velm"));
  EXPECT_EQ(after[12], '\x5A');
  EXPECT_EQ(after[3781], '\x7E');
}

}  // namespace
}  // namespace velmora
