// The headless runner from the outside: options, listing, documents, faults.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "InProcessRun.h"
#include "BatchRun.h"
#include "ChildRun.h"
#include "ScratchFolder.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "figures/LatticeFixture.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using batchtest::Result;
using batchtest::RunArgs;

// Drives the batch runner through argument lists and checks what a caller can observe: exit
// status, both output streams and the files left behind. Most tests call RunArgs. Those that need
// a replaced stream call RunBatch or fork the real program, and those that might hang use
// RunChild. Files live in the scratch folder and are named through Path. Expected results are
// built a second way, by stepping a TaonState directly, by chaining shorter runs or by writing an
// edited document, and then compared byte for byte. The fixture adds nothing to ScratchFolder; it
// gives the tests their common name.
class Batch : public ScratchFolder {};

// The rows name files that the test never creates, such as doc.velm and r.h5. They must still end
// with the usage status and not the I/O status, so a command line has to be judged before any file
// is opened.
TEST_F(Batch, BadCommandLinesPrintUsage) {
  // Several rows sit just past a limit. 2147483648 is one more than the largest 32-bit signed
  // integer, and 99999999999999999999 does not even fit in 64 bits, so the number parser must
  // report overflow and not wrap. --dt together with --set Dt is refused in both orders, because
  // neither may silently win.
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
      {"--square", "--every", "2"},
      {"--square", "--trajectory", "t.csv", "--every", "0"},
      {"--square", "--numbers"},
      {"--square", "--scale", "2"},
      {"--square", "--png", "p.png", "--size", "0x10"},
      {"--square", "--png", "p.png", "--size", "100"},
      {"--square", "--png", "p.png", "--view", "1,2"},
      {"--square", "--png", "p.png", "--view", "1,2,3,4"},
      {"--square", "--png", "p.png", "--scale", "1,5"},
      {"--square", "--out", ""},
      {"--square", "--out="},
      {"--square", "--steps="},
      {"--square", "--cool=1"},
      {"--square", "--square=yes", "--steps", "1"},
      {"--square", "--frobnicate=1"},
      {"--square", "--out", "-", "--listing", "coordinates"},
      // An empty output name would write nothing.
      {"--square", "--trajectory", ""},
      {"--square", "--trajectory="},
      {"--square", "--png", ""},
      {"--square", "--frames="},
      {""},
      // Anything beginning with '-' before "--" is an option.
      {"-x"},
      {"--steps", "1", "-square"},
      {"-x", "--", "doc.velm"},
      {"--square", "--quiet=1"},
      // Non-finite numbers would run to a result of NaNs.
      {"--square", "--dt", "NAN"},
      {"--square", "--dt=-INF"},
      {"--square", "--set", "Dt=NAN"},
      {"--square", "--set", "A1=INF"},
      {"--square", "--set", "D3=-INF"},
      // A step of a run file is the run's own.
      {"--square", "--at", "3"},
      {"--from", "r.h5"},
      {"--from", "r.h5", "--at", "1", "--square"},
      {"--from", "r.h5", "--at", "1", "--steps", "2"},
      {"--from", "r.h5", "--at", "1", "--cool"},
      {"--from", "r.h5", "--at", "-1"},
      {"--square", "--run-file", "-"},
      {"--square", "--run-file="},
  };
  for (const auto& args : bad) {
    const Result r = RunArgs(args);
    // The status is checked with the argument list printed, since the loop goes on after a
    // mismatch and the row could not be told otherwise.
    EXPECT_EQ(r.status, kExitUsage) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find(kBatchSynopsis), std::string::npos);
    EXPECT_NE(r.err.find("Try 'velmora-batch --help'"), std::string::npos);
  }
}

// Calls the parser directly, so the exception text is the bare reason, without the program name,
// synopsis or hint that RunArgs shows around it. The match is exact: a change of wording in the
// parser has to be made here too.
TEST_F(Batch, UsageErrorsSayWhat) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"-x"}, "unknown option -x"},
      {{"--square", "--trajectory", ""}, "--trajectory needs a file name"},
      {{"--square", "--png="}, "--png needs a file name"},
      {{"--square", "--frames", ""}, "--frames needs a folder name"},
      {{"--square", "--dt", "NAN"}, "--dt: a finite number, not 'NAN'"},
      {{"--square", "--set", "B2=-INF"}, "--set B2: a finite number, not '-INF'"},
      {{"--square", "--png", "p.png", "--view", "0,INF,0"}, "--view: a finite number, not 'INF'"},
      {{"--square", "--png", "p.png", "--scale", "NAN"}, "--scale: a finite number, not 'NAN'"},
  };
  for (const auto& [args, reason] : cases) {
    try {
      ParseBatchOptions(args);
      // Reached when the parser accepts the row. An exception of another type is not caught here
      // and fails the test through the framework.
      ADD_FAILURE() << "accepted: " << reason;
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), reason);
    }
  }
}

// After "--" every argument is the input document, even one that begins
// with '-', as in the windows.
TEST_F(Batch, DoubleDashEndsTheOptions) {
  // The document must be given by its bare name for its first character to be '-'. A name made by
  // Path begins with the folder, so the test has to work from inside dir_.
  const WorkingFolder here(dir_);
  // The argument after --out is taken as its value even though it begins with '-', so no "--" is
  // needed here.
  ASSERT_EQ(RunArgs({"--square", "--dt", "0.01", "--out", "-doc.velm"}).status, kExitOk);
  const Result r = RunArgs({"--steps", "2", "--listing", "coordinates", "--", "-doc.velm"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The same document named through Path needs no "--", which gives a listing to compare with that
  // does not depend on the rule under test.
  EXPECT_EQ(r.out, RunArgs({"--steps", "2", "--listing", "coordinates", Path("-doc.velm")}).out);
  // "--square" after "--" is a file name, and "-" too.
  Result missing = RunArgs({"--", "--square"});
  // The I/O status is the proof: had "--square" been read as the option, the run would have
  // succeeded and no file would have been looked for.
  EXPECT_EQ(missing.status, kExitIo);
  EXPECT_EQ(missing.err, "velmora-batch: --square: File not found\n");
  // A lone "-" in the input's place is an ordinary file name and does not mean standard input,
  // unlike "-" after --out or --trajectory.
  missing = RunArgs({"-"});
  EXPECT_EQ(missing.status, kExitIo);
  EXPECT_EQ(missing.err, "velmora-batch: -: File not found\n");
}

// The words of `text` that read as options: "-x" or "--xxx" after a blank,
// a bracket, a comma or a bar.
std::set<std::string> OptionWords(const std::string& text) {
  // Capitals, '=', brackets and blanks are not word characters, so "[--set NAME=V]" gives "--set"
  // and stops at the blank.
  auto isWordChar = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
  std::set<std::string> words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A dash inside a word is passed over because the character before it is not a separator: in
    // "tab-separated" it follows a 'b'. At i = 0 there is no character before it, and the dash
    // counts.
    if (text[i] != '-' || (i > 0 && std::string(" \n,([|").find(text[i - 1]) == std::string::npos)) continue;
    // Moves end past one or two dashes to where the name must begin. When the dash is the last
    // character, compare looks at the one character left, finds no match and end becomes
    // text.size(), which the next test catches.
    std::size_t end = text.compare(i, 2, "--") == 0 ? i + 2 : i + 1;
    // A lower-case letter must follow the dashes, which drops a dash standing alone, a number such
    // as "-1" and a bare "--".
    if (end >= text.size() || text[end] < 'a' || text[end] > 'z') continue;
    while (end < text.size() && isWordChar(text[end])) ++end;
    words.insert(text.substr(i, end - i));
    // The loop's own ++i then lands on end, the first character after the word.
    i = end - 1;
  }
  return words;
}

// --help is the reference of every option: the options it names are the
// options the parser knows, neither more nor fewer.
TEST_F(Batch, HelpListsEveryOptionTheParserKnows) {
  const std::string help = kBatchUsage;
  const std::vector<std::string> names = BatchOptionNames();
  // Comparing sets checks both directions at once: an option missing from the help and a word in
  // the help that the parser does not know both fail. Repeated mentions in the help count once.
  EXPECT_EQ(OptionWords(help), std::set<std::string>(names.begin(), names.end()));
  // Each has a line of its own, "--" too.
  EXPECT_NE(help.find("\n      --  "), std::string::npos);
  // The set comparison is satisfied by a mention anywhere, even inside another option's text. This
  // loop asks for the name at the start of a line, indented by two or six blanks or placed after
  // "-h, ", and followed by a blank or a comma.
  for (const std::string& name : names) {
    bool hasLine = false;
    for (const char* start : {"\n  ", "\n      ", "\n  -h, "})
      for (const char* end : {" ", ","}) hasLine = hasLine || help.find(start + name + end) != std::string::npos;
    EXPECT_TRUE(hasLine) << name << " has no line of its own";
  }
}

// Checks the helper itself, since the help test proves nothing if it overlooks words. The sample
// holds one case for each way a dash can fail to start an option, and "--x-y" shows that an inner
// dash stays in the word.
TEST_F(Batch, OptionWordsAreTheDashedWords) {
  EXPECT_EQ(OptionWords("  -h, --help  [--set NAME=V] (a | --square) tab-separated, - alone, -1, --\n--x-y"),
            (std::set<std::string>{"-h", "--help", "--set", "--square", "--x-y"}));
}

// The help is also the manual page: help2man needs the GNU layout.
TEST_F(Batch, HelpHasTheLayoutOfAManualPage) {
  const std::string help = kBatchUsage;
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(help.rfind(kBatchSynopsis, 0), 0u);
  EXPECT_EQ(help.rfind("Usage: velmora-batch [OPTION]... (INPUT.velm | --square)\n", 0), 0u);
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line)) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_NE(help.find("\nExit status:\n  0  "), std::string::npos);
}

// Progress shows on a terminal (here: told so) unless --quiet.
TEST_F(Batch, ProgressShowsUnlessQuiet) {
  // RunBatch is called directly because its last argument says whether the error stream is a
  // terminal; string streams could not pass for one.
  std::ostringstream out, err;
  ASSERT_EQ(RunBatch({"--square", "--steps", "3"}, out, err, true), kExitOk);
  // The carriage return lets one report overwrite the last on a terminal. The text begins with
  // step 3/3, so a run this short reports its final step and none before it.
  EXPECT_EQ(err.str().rfind("\rstep 3/3, ", 0), 0u) << err.str();
  // The closing newline keeps whatever the terminal shows next off the progress line.
  EXPECT_EQ(err.str().back(), '\n');
  std::ostringstream quietOut, quietErr;
  ASSERT_EQ(RunBatch({"--square", "--steps", "3", "--quiet"}, quietOut, quietErr, true), kExitOk);
  EXPECT_EQ(quietErr.str(), "");
}

TEST_F(Batch, HelpAndVersionPrintAndSucceed) {
  for (const char* help : {"--help", "-h"}) {
    const Result r = RunArgs({help});
    EXPECT_EQ(r.status, kExitOk);
    // Help that was asked for goes to standard output with status 0, whereas a bad command line
    // puts its synopsis on the error stream.
    EXPECT_EQ(r.out, kBatchUsage);
    EXPECT_EQ(r.err, "");
  }
  const Result r = RunArgs({"--version"});
  EXPECT_EQ(r.status, kExitOk);
  // The version is joined to the text by the compiler, so VELMORA_VERSION has to be defined as a
  // string literal.
  EXPECT_EQ(r.out, "velmora-batch " VELMORA_VERSION "\n");
}

TEST_F(Batch, OptionEqualsValueIsTheSameAsTwoArguments) {
  const Result spaced = RunArgs({"--square", "--steps", "2", "--dt", "0.01", "--listing", "velocities",
                                 "--edition", "2010", "--engine", "reference", "--threads", "1"});
  const Result joined = RunArgs({"--square", "--steps=2", "--dt=0.01", "--listing=velocities", "--edition=2010",
                                 "--engine=reference", "--threads=1"});
  // Both statuses are checked before the texts are compared, because two runs that failed alike
  // would also have equal output.
  ASSERT_EQ(spaced.status, kExitOk) << spaced.err;
  EXPECT_EQ(joined.status, kExitOk) << joined.err;
  EXPECT_EQ(joined.out, spaced.out);
  // Only the first "=" splits: the rest belongs to the value.
  ASSERT_EQ(RunArgs({"--square", "--out=" + Path("a=b.velm")}).status, kExitOk);
  // 3784 bytes is the size of a whole document, so the full name "a=b.velm" was used and the file
  // is complete.
  EXPECT_EQ(Bytes(Path("a=b.velm")).size(), 3784u);
}

TEST_F(Batch, OutDashWritesTheDocumentToStandardOutput) {
  ASSERT_EQ(RunArgs({"--square", "--steps", "2", "--out", Path("file.velm")}).status, kExitOk);
  const Result r = RunArgs({"--square", "--steps", "2", "--out", "-"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out, Bytes(Path("file.velm")));
  // Guards against a file literally named "-" appearing in the working folder.
  EXPECT_FALSE(fs::exists("-"));
}

// The real program with its standard output on a pipe nobody reads.
TEST_F(Batch, AClosedPipeIsAnIoErrorNotADeath) {
  int pipeFds[2];
  // The reading end is closed before the fork so that the child does not inherit it. While any
  // process held it open, the child's write would go into the pipe and not fail.
  ASSERT_EQ(::pipe(pipeFds), 0);
  ::close(pipeFds[0]);
  const std::string errPath = Path("stderr.txt");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child puts the pipe and the error file in place of its standard streams and then becomes
  // the real program. Should execl fail, _exit leaves at once with 127 and does not flush buffers
  // or run exit handlers copied from the test process.
  if (child == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(errFd, STDERR_FILENO);
    ::execl(VELMORA_BATCH_PROGRAM, "velmora-batch", "--square", "--listing", "coordinates", "--out",
            Path("after.velm").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process. A normal
  // exit therefore shows that the program does not leave that signal at its default and handles
  // the failed write itself.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kExitIo);
  EXPECT_EQ(Bytes(errPath), "velmora-batch: standard output: I/O error 29 (Broken pipe)\n");
  EXPECT_FALSE(fs::exists(Path("after.velm")));  // nothing after the failure
}

TEST_F(Batch, SquareListingMatchesTheStepsDoneByHand) {
  const Result r = RunArgs({"--square", "--steps", "3", "--dt", "0.01", "--listing", "coordinates"});
  ASSERT_EQ(r.status, kExitOk) << r.err;

  // The expected listing is computed here with ReferenceStep and the default options. The command
  // line names no engine, so whichever one the runner picks must give the same digits.
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  // The L suffix matters: 0.01 without it would first be rounded to double and could differ from
  // the value the runner reads out of the text "0.01".
  st.Dt = 0.01L;
  const StepOptions o;  // 2010B, Blockade, Gravoscope
  for (int n = 0; n < 3; ++n) ReferenceStep(st, o);
  std::ostringstream expected;
  // All 60 places get a row, in order. An absent taon keeps its number followed by three empty
  // cells, so place 5 reads as "5", three tabs and a newline.
  for (int i = 1; i <= 60; ++i) {
    expected << i;
    for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i]})
      expected << '\t' << (st.IsPresent(i) ? FloatToText(v, '.') : "");
    expected << '\n';
  }
  EXPECT_EQ(r.out, expected.str());
  EXPECT_NE(r.out.find("1\t0.2"), std::string::npos);  // the square moved a little
  // Makes sure the figure really has an absent place, so that the empty cells are exercised.
  EXPECT_NE(r.out.find("\n5\t\t\t\n"), std::string::npos);
}

TEST_F(Batch, DocumentsRoundTripAndRunsRepeatBitForBit) {
  ASSERT_EQ(RunArgs({"--square", "--dt", "0.02", "--out", Path("start.velm")}).status, kExitOk);
  for (const char* edition : {"2010B", "2010"}) {
    const std::vector<std::string> args = {Path("start.velm"), "--edition", edition, "--steps", "4",
                                           "--taoscope", "--v-form", "--no-blockade"};
    // Copies the common arguments and adds the output name, so the two runs differ in nothing but
    // the file they write.
    auto withOut = [&](const std::string& name) {
      auto a = args;
      a.insert(a.end(), {"--out", Path(name), "--engine", "reference"});
      return a;
    };
    ASSERT_EQ(RunArgs(withOut("a.velm")).status, kExitOk);
    ASSERT_EQ(RunArgs(withOut("b.velm")).status, kExitOk);
    EXPECT_EQ(Bytes(Path("a.velm")).size(), 3784u);
    EXPECT_EQ(Bytes(Path("a.velm")), Bytes(Path("b.velm")));
    // The result must differ from the input; otherwise a runner that merely copied the document
    // would pass the comparison above.
    EXPECT_NE(Bytes(Path("a.velm")), Bytes(Path("start.velm")));
  }
  // Four steps at once equal two and two through a saved document.
  ASSERT_EQ(RunArgs({Path("start.velm"), "--steps", "4", "--out", Path("four.velm")}).status, kExitOk);
  // Saving after two steps and reading back must lose nothing the later steps depend on. The time
  // step is not repeated on the command line, so it has to come from the document as well.
  ASSERT_EQ(RunArgs({Path("start.velm"), "--steps", "2", "--out", Path("two.velm")}).status, kExitOk);
  ASSERT_EQ(RunArgs({Path("two.velm"), "--steps", "2", "--out", Path("twotwo.velm")}).status, kExitOk);
  EXPECT_EQ(Bytes(Path("four.velm")), Bytes(Path("twotwo.velm")));
}

// --set gives the bytes of a run of a document that holds the values.
TEST_F(Batch, OverridesEqualAHandMadeDocument) {
  // One set of changes in two forms: as --set arguments, and as pointers to members with the
  // values to store. Both must describe the same final state, which is why the row with D3 given
  // twice lists a single D3 of 4.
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
    // Each case starts from a fresh copy, so values set by an earlier case do not leak into a
    // later one.
    TaonState edited = start;
    for (const auto& [field, value] : c.fields) edited.*field = value;
    WriteDocument(Path("edited.velm"), edited, buffer);
    ASSERT_EQ(RunArgs({Path("edited.velm"), "--steps", "3", "--out", Path("byhand.velm")}).status, kExitOk);

    // The same three steps, but from the unedited document with the values given by --set. If
    // --set took effect after the first step, or were not saved with the result, the bytes would
    // differ from byhand.velm.
    std::vector<std::string> args = {Path("start.velm"), "--steps", "3", "--out", Path("set.velm")};
    for (const std::string& s : c.sets) args.insert(args.end(), {"--set", s});
    const Result r = RunArgs(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(Bytes(Path("set.velm")), Bytes(Path("byhand.velm"))) << c.sets.front();
    EXPECT_NE(Bytes(Path("set.velm")), Bytes(Path("start.velm")));
  }
}

// The rows of one step as the state shows them, written out here on their
// own rather than by the runner's writer.
std::string RowsOf(const TaonState& st, long long step) {
  std::string rows;
  for (int i = 1; i <= 60; ++i) {
    // Absent taons are left out altogether here, unlike the coordinates listing, which keeps their
    // rows with empty cells.
    if (!st.IsPresent(i)) continue;
    rows += std::to_string(step) + "," + std::to_string(i);
    for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]})
      rows += "," + FileNumberText(v);
    rows += "\n";
  }
  return rows;
}

using batchtest::ReadState;

// A trajectory holds, every N steps, the states that chained runs of N
// steps each write as documents.
TEST_F(Batch, TrajectoryEqualsChainedRuns) {
  TaonState start = MakeLatticeFixture();
  start.Present[7] = 0;  // an absent taon has no rows
  start.Dt = 0.05L;
  RecordBuffer buffer;
  WriteDocument(Path("s0.velm"), start, buffer);
  const std::vector<std::vector<std::string>> switchSets = {
      {"--engine", "reference", "--taoscope", "--set", "B3=0.2"},
      {"--engine", "fast", "--threads", "2", "--edition", "2010", "--v-form", "--no-blockade"},
      {"--engine", "fast", "--threads", "1", "--cool", "--pes1-out"},
  };
  for (const std::vector<std::string>& switches : switchSets) {
    // Adds the same switches to the long run and to each link of the chain, --set included, so the
    // two can differ only in how the steps are divided.
    auto with = [&](std::vector<std::string> args) {
      args.insert(args.end(), switches.begin(), switches.end());
      return args;
    };
    // Seven steps with a row set every three gives steps 0, 3 and 6. The seventh step is
    // calculated but leaves no rows, so an extra set written at the end would show up as a
    // difference.
    const Result r = RunArgs(with({Path("s0.velm"), "--steps", "7", "--trajectory", Path("t.csv"), "--every", "3"}));
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::string expected = "step,taon,x,y,z,vx,vy,vz\n" + RowsOf(ReadState(Path("s0.velm")), 0);
    // Each link starts from the document of the one before: s0 to s3 for k = 3, then s3 to s6 for
    // k = 6. The files are overwritten for the next set of switches.
    for (int k = 3; k <= 6; k += 3) {
      const std::string from = Path("s" + std::to_string(k - 3) + ".velm");
      const std::string to = Path("s" + std::to_string(k) + ".velm");
      ASSERT_EQ(RunArgs(with({from, "--steps", "3", "--out", to})).status, kExitOk);
      expected += RowsOf(ReadState(to), k);
    }
    EXPECT_EQ(Bytes(Path("t.csv")), expected) << switches[1];
    // Looks at the expected text, not the runner's, to confirm that taon 7 is truly absent there.
    // Equality then proves the runner skips it too.
    EXPECT_EQ(expected.find("\n0,7,"), std::string::npos);
  }
}

// On a fault the file keeps the rows of every step done before it.
TEST_F(Batch, TrajectoryKeepsTheCompletedStepsOfAFaultingRun) {
  // Velocities of 1E1300 per step put the taons 1E2600 apart, whose square
  // overflows in the second step's forces.
  const Result r = RunArgs({"--square", "--steps", "10", "--set", "Dt=1E1300", "--trajectory", Path("t.csv"),
                            "--out", Path("never.velm")});
  // In 80-bit extended format the largest value is about 1.2E4932. A distance of 1E2600 fits, but
  // its square of 1E5200 does not, so step 1 completes and step 2 faults.
  EXPECT_EQ(r.status, kExitFault);
  EXPECT_EQ(r.err, "step 2: Floating point overflow\n");
  const std::string csv = Bytes(Path("t.csv"));
  // The expected rows come from separate runs of one step and of none, which end before the
  // overflow and can save their state as documents.
  ASSERT_EQ(RunArgs({"--square", "--set", "Dt=1E1300", "--steps", "1", "--out", Path("one.velm")}).status,
            kExitOk);
  ASSERT_EQ(RunArgs({"--square", "--set", "Dt=1E1300", "--out", Path("zero.velm")}).status, kExitOk);
  EXPECT_EQ(csv, "step,taon,x,y,z,vx,vy,vz\n" + RowsOf(ReadState(Path("zero.velm")), 0) +
                     RowsOf(ReadState(Path("one.velm")), 1));
  // Unlike the trajectory, which is written as the run goes along, the --out document must not
  // appear at all when a step faults.
  EXPECT_FALSE(fs::exists(Path("never.velm")));
}

TEST_F(Batch, AnUnwritableTrajectoryIsAnIoError) {
  const Result r = RunArgs({"--square", "--trajectory", Path("no/such/folder/t.csv")});
  EXPECT_EQ(r.status, kExitIo);
  // The message names the file's immediate folder, although its parents are missing as well.
  EXPECT_EQ(r.err, "velmora-batch: " + Path("no/such/folder/t.csv") + ": Invalid filename (the folder " +
                       Path("no/such/folder") + " does not exist)\n");
}

// Without the pictures library the picture options are refused, not ignored.
TEST_F(Batch, PicturesNeedThePicturesLibrary) {
  const Result r = RunArgs({"--square", "--png", Path("p.png")});
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_FALSE(fs::exists(Path("p.png")));
}

TEST_F(Batch, AFaultNamesItsStepAndWritesNothing) {
  // Two taons at one position: the first step divides by zero.
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  // The current and next positions are both moved, so the taons coincide whichever of the two the
  // step reads. Y is left as the figure sets it, which works only while both taons have the same Y
  // there.
  st.CoordX[2] = st.NextX[2] = st.CoordX[1];
  st.CoordZ[2] = st.NextZ[2] = st.CoordZ[1];
  RecordBuffer buffer;
  WriteDocument(Path("clash.velm"), st, buffer);

  const Result r = RunArgs({Path("clash.velm"), "--steps", "5", "--out", Path("never.velm")});
  EXPECT_EQ(r.status, kExitFault);
  // Five steps were asked for; the fault is reported under the step in which it arose, counted
  // from 1, without the program name in front.
  EXPECT_EQ(r.err, "step 1: Floating point division by zero\n");
  EXPECT_FALSE(fs::exists(Path("never.velm")));
}

TEST_F(Batch, IoErrorsExitWithTheSystemsMessage) {
  Result r = RunArgs({Path("missing.velm")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: " + Path("missing.velm") + ": File not found\n");

  // The code's text first, then what it does not tell.
  std::ofstream(Path("short.velm"), std::ios::binary) << std::string(3783, '\0');
  ASSERT_EQ(::mkdir(Path("folder.velm").c_str(), 0777), 0);
  // The 3783-byte file is one byte short of a document, and it also serves as a path component
  // that is not a folder. For short.velm/deeper/x.velm the message names short.velm, the part that
  // is in the way, and not the missing folder below it. The name of 300 letters plus ".velm" is
  // 305 bytes long, over the usual limit of 255.
  const std::vector<std::pair<std::vector<std::string>, std::string>> causes = {
      {{Path("short.velm")}, Path("short.velm") + ": Read beyond end of file (not a taon document: shorter than "
                                                  "3784 bytes)"},
      {{"--square", "--out", Path("no/such/folder/x.velm")},
       Path("no/such/folder/x.velm") + ": Invalid filename (the folder " + Path("no/such/folder") +
           " does not exist)"},
      {{Path("no/x.velm")}, Path("no/x.velm") + ": Invalid filename (the folder " + Path("no") + " does not exist)"},
      {{"--square", "--out", Path("short.velm/x.velm")},
       Path("short.velm/x.velm") + ": Invalid filename (" + Path("short.velm") + " is not a folder)"},
      {{Path("short.velm/deeper/x.velm")},
       Path("short.velm/deeper/x.velm") + ": Invalid filename (" + Path("short.velm") + " is not a folder)"},
      {{Path("folder.velm")}, Path("folder.velm") + ": File access denied (a folder, not a file)"},
      {{"--square", "--out", Path("folder.velm")}, Path("folder.velm") + ": File access denied (a folder, not a file)"},
      {{"--square", "--trajectory", Path("folder.velm")},
       Path("folder.velm") + ": File access denied (a folder, not a file)"},
      {{"--square", "--out", Path(std::string(300, 'y') + ".velm")},
       Path(std::string(300, 'y') + ".velm") + ": Invalid filename (the name is too long)"},
  };
  for (const auto& [args, message] : causes) {
    r = RunArgs(args);
    EXPECT_EQ(r.status, kExitIo);
    EXPECT_EQ(r.err, "velmora-batch: " + message + "\n");
  }

  // A FIFO is no document: refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0666), 0);
  r = RunArgs({Path("fifo")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: " + Path("fifo") + ": File access denied (a FIFO, not a regular file)\n");
  // Writing is checked separately, because opening a FIFO for output would wait for a reader just
  // as reading waits for a writer.
  r = RunArgs({"--square", "--out", Path("fifo")});
  EXPECT_EQ(r.status, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: " + Path("fifo") + ": File access denied (a FIFO, not a regular file)\n");
}

// A listing that cannot be written is an I/O error, not a success.
TEST_F(Batch, AFailedListingWriteExitsWithAnIoError) {
  // A stream buffer without room: it has no put area, so each character goes to overflow, which
  // reports failure. The stream then turns bad as a full disk would make it.
  struct FullBuffer : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunBatch({"--square", "--listing", "coordinates"}, out, err, false), kExitIo);
  // A bare code comes with the system's words for it.
  EXPECT_EQ(err.str(), "velmora-batch: standard output: I/O error 29 (Input/output error)\n");
}

// Every output is compared with the input and the other outputs before the
// first step: by path, by device and inode, through links and spellings.
TEST_F(Batch, OutputsThatNameOneFileAreRefusedBeforeTheRun) {
  ASSERT_EQ(RunArgs({"--square", "--out", Path("in.velm")}).status, kExitOk);
  // Kept so that the end of the test can show that none of the refused runs touched the input.
  const std::string input = Bytes(Path("in.velm"));
  fs::create_directory(Path("sub"));
  fs::create_hard_link(Path("in.velm"), Path("hard.velm"));
  fs::create_symlink(Path("in.velm"), Path("soft.velm"));
  // The link's target is relative and is resolved from the link's own folder, so it means
  // later.csv in the scratch folder. That file does not exist, so there is no inode to compare and
  // the clash must be found by following the path.
  fs::create_symlink("later.csv", Path("dangling"));  // a write would make later.csv
  fs::create_directory(Path("f"));
  struct Case {
    std::vector<std::string> args;
    std::string message;  // how the message begins: both options and the clash
  };
  const std::string in = Path("in.velm");
  const std::string same = " name the same file: ";
  const std::string inFrames = " names a file of the --frames folder: ";
  const std::string bothOut = " both want standard output";
  // The message names the options in a fixed order, whatever their order on the command line:
  // --trajectory before --out still gives "--out and --trajectory". The folder "new" does not
  // exist, so its row must be decided from the names alone. The --from row gives a plain document
  // as a run file, and the clash must be reported before its contents are read.
  const std::vector<Case> cases = {
      {{in, "--trajectory", in}, "the input document and --trajectory" + same},
      {{in, "--png", in}, "the input document and --png" + same},
      {{in, "--out", Path("sub/../in.velm")}, "the input document and --out" + same},
      {{in, "--out", Path("hard.velm")}, "the input document and --out" + same},
      {{in, "--out", Path("soft.velm")}, "the input document and --out" + same},
      {{Path("soft.velm"), "--trajectory", Path("./hard.velm")}, "the input document and --trajectory" + same},
      {{"--square", "--trajectory", Path("x"), "--out", Path("x")}, "--out and --trajectory" + same},
      {{"--square", "--trajectory", Path("x"), "--png", Path("sub/./../x")}, "--trajectory and --png" + same},
      {{"--square", "--png", Path("x"), "--out", Path("x")}, "--out and --png" + same},
      {{"--square", "--trajectory", Path("dangling"), "--out", Path("later.csv")}, "--out and --trajectory" + same},
      {{"--square", "--frames", Path("x"), "--trajectory", Path("x")}, "--trajectory and --frames" + same},
      {{"--square", "--frames", Path("f"), "--trajectory", Path("f/frame-000001.png")}, "--trajectory" + inFrames},
      {{"--square", "--frames", Path("new"), "--out", Path("new/frame-x.png")}, "--out" + inFrames},
      {{"--square", "--trajectory", "-", "--out", "-"}, "--out - and --trajectory -" + bothOut},
      {{"--square", "--trajectory", "-", "--listing", "velocities"}, "--listing and --trajectory -" + bothOut},
      {{"--square", "--png", "-", "--listing", "coordinates"}, "--listing and --png -" + bothOut},
      {{"--square", "--png", "-", "--trajectory", "-"}, "--trajectory - and --png -" + bothOut},
      {{in, "--xyz", Path("hard.velm")}, "the input document and --xyz" + same},
      {{"--square", "--trajectory", Path("x"), "--xyz", Path("x")}, "--trajectory and --xyz" + same},
      {{"--square", "--xyz", "-", "--out", "-"}, "--out - and --xyz -" + bothOut},
      {{"--square", "--run-file", Path("x"), "--out", Path("x")}, "--out and --run-file" + same},
      {{"--square", "--run-file", Path("x"), "--trajectory", Path("x")}, "--trajectory and --run-file" + same},
      {{"--from", in, "--at", "0", "--out", Path("hard.velm")}, "--from and --out" + same},
  };
  for (const Case& c : cases) {
    const Result r = RunArgs(c.args);
    EXPECT_EQ(r.status, kExitUsage) << c.message;
    // Only the beginning is compared; the message goes on after the colon with text that this test
    // leaves open.
    EXPECT_EQ(r.err.rfind("velmora-batch: " + c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(Bytes(in), input);
  // A refusal must come before any output is opened or created, so neither the files nor the new
  // frames folder may exist.
  for (const char* never : {"x", "later.csv", "new"}) EXPECT_FALSE(fs::exists(Path(never))) << never;
  // Outputs side by side, or a file of the frames folder under another name, are fine.
  EXPECT_EQ(RunArgs({in, "--trajectory", Path("sub/t.csv"), "--out", Path("sub/in.velm")}).status, kExitOk);
}

// "-" sends the trajectory to standard output, as --out - does the document.
TEST_F(Batch, TrajectoryDashIsStandardOutput) {
  ASSERT_EQ(RunArgs({"--square", "--steps", "3", "--trajectory", Path("t.csv")}).status, kExitOk);
  const Result r = RunArgs({"--square", "--steps", "3", "--trajectory", "-"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out, Bytes(Path("t.csv")));
  EXPECT_FALSE(fs::exists("-"));
}

// A trajectory goes to a regular file only: a FIFO without a reader is
// refused at once rather than waited on, and so are a FIFO with a reader
// and a device, as the document writer refuses them.
TEST_F(Batch, ATrajectoryOnAFifoOrDeviceIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0666), 0);
  // Runs in a child process because an open that waits on the FIFO would hang the test program
  // itself. A signal other than 0 tells that the child had to be ended.
  ChildResult r = RunChild({"--square", "--trajectory", Path("fifo")}, Path("err.txt"));
  EXPECT_EQ(r.signal, 0) << "still waiting on the FIFO";
  EXPECT_EQ(r.exitStatus, kExitIo);
  EXPECT_EQ(r.err, "velmora-batch: " + Path("fifo") + ": File access denied (a FIFO, not a regular file)\n");

  // O_NONBLOCK lets this open return although nobody is writing. With a reader present, opening
  // the FIFO for writing would succeed at once, so the refusal must now come from the kind of file
  // and not from a failed open.
  const int reader = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::pair<std::string, std::string> targets[] = {{Path("fifo"), "a FIFO"},
                                                         {"/dev/null", "a character device"}};
  for (const auto& [target, kind] : targets) {
    const Result inProcess = RunArgs({"--square", "--trajectory", target});
    EXPECT_EQ(inProcess.status, kExitIo) << target;
    EXPECT_EQ(inProcess.err, "velmora-batch: " + target + ": File access denied (" + kind + ", not a regular file)\n");
  }
  char byte;
  // A read gives 0 when no writer has the FIFO open and -1 when one has it open but sent nothing.
  // A result of 1 would mean that a byte got through.
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing reached the reader
  ::close(reader);
}

TEST_F(Batch, GapBytesComeFromTheInput) {
  ASSERT_EQ(RunArgs({"--square", "--out", Path("plain.velm")}).status, kExitOk);
  std::string bytes = Bytes(Path("plain.velm"));
  // Marks two bytes of the document that hold no field's value. The run must carry them from the
  // input to the output, although a step in between rewrites the state around them; a writer that
  // started from an empty record would lose the marks.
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
