// The windows' command line: what is answered without a window, what goes
// to Qt, and which document is opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/commandline/CommandLine.h"
#include "app/commandline/QtArguments.h"
#include "app/commandline/QtOptions.h"
#include "app/commandline/WindowHelp.h"

namespace velmora {
namespace {

// Puts the program's name in front, as main receives it; the parser hands it back as the first of
// qtArguments.
WindowCommandLine Parse(std::vector<std::string> rest) {
  rest.insert(rest.begin(), "velmora2010b");
  return ParseWindowCommandLine(rest);
}

// Run with an empty document is what stands for the start-up load. Qt still gets the program's
// name as its one argument.
TEST(WindowCommandLine, NoArgumentsRunsTheStartUpLoad) {
  const WindowCommandLine c = Parse({});
  EXPECT_EQ(c.action, WindowAction::Run);
  EXPECT_EQ(c.document, "");
  EXPECT_EQ(c.qtArguments, std::vector<std::string>{"velmora2010b"});
}

// In the -platform case offscreen is taken as that option's value, and --version behind it is
// still found.
TEST(WindowCommandLine, HelpAndVersionWinWhereverTheyStand) {
  struct Case {
    std::vector<std::string> args;
    WindowAction action;
  } cases[] = {
      {{"--help"}, WindowAction::Help},
      {{"-h"}, WindowAction::Help},
      {{"a.velm", "--help"}, WindowAction::Help},
      {{"-platform", "offscreen", "--version"}, WindowAction::Version},
      {{"-v"}, WindowAction::Version},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).action, c.action) << c.args.back();
}

// doc.velm is taken out from between Qt's options, and the rest keeps its order. -reverse has no
// value, so -qwindowtitle is read as the next option, and T as its value rather than a second
// document.
TEST(WindowCommandLine, QtOptionsPassThroughWithTheirValues) {
  const WindowCommandLine c =
      Parse({"-platform", "offscreen", "doc.velm", "--style=Fusion", "-reverse", "-qwindowtitle", "T"});
  ASSERT_EQ(c.action, WindowAction::Run);
  const std::vector<std::string> expected = {"velmora2010b", "-platform", "offscreen", "--style=Fusion",
                                             "-reverse",     "-qwindowtitle", "T"};
  EXPECT_EQ(c.qtArguments, expected);
  EXPECT_EQ(std::filesystem::path(c.document).filename(), "doc.velm");
}

TEST(WindowCommandLine, BadCommandLinesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"-x"}, "unknown option -x"},
      {{"-reverse=1"}, "unknown option -reverse=1"},
      {{"-platform"}, "-platform needs a value"},
      {{"a.velm", "b.velm"}, "one document at most"},
  };
  for (const Case& c : cases) {
    const WindowCommandLine parsed = Parse(c.args);
    EXPECT_EQ(parsed.action, WindowAction::UsageError) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

// A relative path is joined to the current folder and its . and .. are folded away, so examples is
// gone from the result. An absolute path without such parts comes back unchanged.
TEST(WindowCommandLine, TheDocumentBecomesAnAbsolutePath) {
  const WindowCommandLine c = Parse({"./examples/../stable.velm"});
  EXPECT_EQ(c.document, (std::filesystem::current_path() / "stable.velm").string());
  EXPECT_EQ(Parse({"/tmp/x.velm"}).document, "/tmp/x.velm");
}

// The -- itself is used up: qtArguments holds only the program's name.
TEST(WindowCommandLine, AfterTwoDashesADashNameIsADocument) {
  const WindowCommandLine c = Parse({"--", "-odd.velm"});
  ASSERT_EQ(c.action, WindowAction::Run);
  EXPECT_EQ(std::filesystem::path(c.document).filename(), "-odd.velm");
  EXPECT_EQ(c.qtArguments.size(), 1u);
}

TEST(WindowCommandLine, AnswersPrintToTheRightStreamWithTheirStatus) {
  struct Case {
    std::string arg;
    int status;
    std::string outStart, errStart;
  } cases[] = {
      {"--help", 0, "Usage: velmora2010b ", ""},
      {"--version", 0, "velmora2010b 1.", ""},
      {"--bogus", 2, "", "velmora2010b: unknown option --bogus\nUsage: velmora2010b "},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(AnswerWithoutWindow(Parse({c.arg}), "velmora2010b", "Velmora2010B", out, err), c.status);
    // Only the starts are compared, which leaves the rest of the version number free. An empty
    // start matches whatever was printed, so it takes the last check of the loop to show that a
    // usage error prints nothing to out.
    EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart) << c.arg;
    EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart) << c.arg;
    EXPECT_EQ(out.str().empty(), c.outStart.empty()) << c.arg;
  }
}

// The option entries of --help: lines that start "  -", each with its
// spellings ("-h, --help") and the name of its value, if any.
struct HelpEntry {
  std::vector<std::string> spellings;
  std::string value;
};

// In "-h, --help" the comma tells that another spelling follows. The word after the last spelling
// is its value if it starts with a capital. Only that first letter is tested, so the description
// of an option without a value has to start with a small letter.
std::vector<HelpEntry> HelpEntries(const std::string& help) {
  std::vector<HelpEntry> entries;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  -")) continue;
    std::istringstream words(line);
    HelpEntry entry;
    for (std::string word; words >> word;) {
      if (word.starts_with("-")) {
        if (word.ends_with(",")) word.pop_back();
        entry.spellings.push_back(word);
        if (line.find(word + ",") != std::string::npos) continue;
        // A value, written in capitals, may follow the last spelling.
        if (words >> word && word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == 0) entry.value = word;
      }
      break;
    }
    entries.push_back(entry);
  }
  return entries;
}

TEST(WindowHelp, TheParserTakesEveryOptionTheHelpLists) {
  const std::vector<HelpEntry> entries = HelpEntries(WindowHelp("velmora2010b", "Velmora2010B"));
  // Three entries besides Qt's options. The count also keeps the loop below from passing on a list
  // that HelpEntries read as empty or too short.
  ASSERT_EQ(entries.size(), 3 + QtOptions().size());
  for (const HelpEntry& entry : entries) {
    for (const std::string& spelling : entry.spellings) {
      std::vector<std::string> args = {spelling};
      if (!entry.value.empty()) args.push_back("x");
      const WindowCommandLine c = Parse(args);
      EXPECT_NE(c.action, WindowAction::UsageError) << spelling << ": " << c.error;
      // A value the help announces is taken with the option, not as a document.
      EXPECT_EQ(c.document, "") << spelling;
      // The reverse check: after an option listed without a value, x has to be left over as the
      // document. Help and version drop out here because their action is not Run.
      if (entry.value.empty() && spelling != "--" && c.action == WindowAction::Run) {
        EXPECT_FALSE(Parse({spelling, "x"}).document.empty()) << spelling << " takes no value";
      }
    }
  }
}

TEST(WindowHelp, FitsAnEightyColumnTerminal) {
  std::istringstream lines(WindowHelp("velmora2010b", "Velmora2010B"));
  // size counts bytes, so a character outside ASCII takes up more than one of the 79.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

// The help says how to force a language, with the program's own name.
TEST(WindowHelp, SaysHowToChooseTheLanguage) {
  // The program name differs from the one in the tests above, and the semicolon right after it
  // keeps velmora2010b from matching.
  const std::string help = WindowHelp("velmora2010", "Velmora2010");
  EXPECT_NE(help.find("LANGUAGE=uk velmora2010;"), std::string::npos) << help;
  EXPECT_NE(help.find("LANGUAGE=en keeps English"), std::string::npos) << help;
}

// Qt's application object takes argc by reference and may edit argv as it removes the options it
// knows, hence the writable array. The null pointer stands at index argc, 3 here, and is not
// counted in it.
TEST(QtArguments, GivesAWritableArgvEndedByANullPointer) {
  QtArguments args({"prog", "-platform", "offscreen"});
  ASSERT_EQ(args.argc(), 3);
  EXPECT_STREQ(args.argv()[0], "prog");
  EXPECT_STREQ(args.argv()[2], "offscreen");
  EXPECT_EQ(args.argv()[3], nullptr);
}

}  // namespace
}  // namespace velmora
