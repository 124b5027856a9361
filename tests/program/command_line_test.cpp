// The program's command line as a user meets it: usage and version, mistakes,
// no display, a tour folder that cannot be had, and a quiet tour.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program/program_run.h"
#include "tests/support/case_name.h"

namespace {

struct OptionCase {
  const char* Name;
  std::vector<std::string> Arguments;
  int ExitCode;
  std::string OutStart;  // empty: nothing on stdout
  std::string ErrStart;  // empty: nothing on stderr
};

class CommandLineOptionTest : public testing::TestWithParam<OptionCase> {};

// No display is needed to ask the program about itself, nor to be told a mistake.
TEST_P(CommandLineOptionTest, PrintsItsAnswerAndExitsWithItsCode) {
  const OptionCase& c = GetParam();
  const ProgramRun run = RunProgram(c.Arguments);
  ASSERT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, c.ExitCode);
  EXPECT_TRUE(run.Out.starts_with(c.OutStart) && (c.OutStart.empty() == run.Out.empty()))
      << run.Out;
  EXPECT_TRUE(run.Err.starts_with(c.ErrStart) && (c.ErrStart.empty() == run.Err.empty()))
      << run.Err;
  if (c.ExitCode == 2) {
    EXPECT_NE(run.Err.find("\nusage: zorvex [--tour FOLDER]"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineOptionTest,
    testing::Values(
        OptionCase{
            "Help", {"--help"}, 0, "usage: zorvex [--tour FOLDER] [--help] [--version]\n", ""},
        OptionCase{"Version", {"--version"}, 0, "zorvex Version 1.0\n", ""},
        OptionCase{"HelpWinsOverTheRest", {"--tour", "x", "--help"}, 0, "usage: zorvex", ""},
        OptionCase{"UnknownOption", {"--colour"}, 2, "", "zorvex: unknown option '--colour'\n"},
        OptionCase{
            "StrayArgument", {"file.txt"}, 2, "", "zorvex: unexpected argument 'file.txt'\n"},
        OptionCase{
            "TourWithoutFolder", {"--tour"}, 2, "", "zorvex: the option --tour needs a folder\n"},
        OptionCase{"TourTwice",
                   {"--tour", "a", "--tour", "b"},
                   2,
                   "",
                   "zorvex: the option --tour is given twice\n"}),
    CaseName());

// Without a display, and with one that does not answer, the program says what
// to do in one sentence and ends normally instead of aborting.
TEST(CommandLineTest, WithoutADisplayTheProgramSaysWhatToDoInOneSentence) {
  const ProgramRun none = RunProgram({});
  ASSERT_TRUE(none.Exited);
  EXPECT_EQ(none.ExitCode, 1);
  EXPECT_EQ(none.Out, "");
  EXPECT_EQ(std::ranges::count(none.Err, '\n'), 1) << none.Err;
  EXPECT_TRUE(none.Err.starts_with("zorvex: there is no display")) << none.Err;
  EXPECT_NE(none.Err.find("set DISPLAY"), std::string::npos);
  EXPECT_NE(none.Err.find("--tour FOLDER"), std::string::npos);

  const ProgramRun dead = RunProgram({}, {"DISPLAY=:4711"});
  ASSERT_TRUE(dead.Exited) << "aborted";
  EXPECT_EQ(dead.ExitCode, 1);
  EXPECT_EQ(std::ranges::count(dead.Err, '\n'), 1) << dead.Err;
  EXPECT_TRUE(dead.Err.starts_with("zorvex: cannot show the program on the display ':4711'"))
      << dead.Err;
}

TEST(CommandLineTest, ATourFolderThatCannotBeMadeIsNamedOnceWithTheReason) {
  const std::string file = NewFolder() + "/plain-file";
  std::ofstream(file) << "not a folder";
  const std::string folder = file + "/tour";
  const ProgramRun run = RunProgram({"--tour", folder});
  ASSERT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "zorvex: cannot make the tour folder '" + folder + "': Not a directory\n");
}

// The tour in a bare environment, as CI and a console give it: every picture
// saved, and not a word on stderr (Qt's runtime folder warning included).
TEST(CommandLineTest, ATourRunsQuietlyInABareEnvironment) {
  const std::string folder = NewFolder() + "/tour";
  const ProgramRun run = RunProgram({"--tour", folder});
  ASSERT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(run.Out.starts_with("Tour of the program: ")) << run.Out;
  EXPECT_NE(run.Out.find(" pictures in " + folder + "\n"), std::string::npos) << run.Out;
}

}  // namespace
