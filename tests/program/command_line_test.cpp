// The program's command line as a user meets it: usage and version, mistakes,
// no display, a tour folder that cannot be had, a quiet tour, and output
// that cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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
        OptionCase{"Help",
                   {"--help"},
                   0,
                   "usage: zorvex [--tour FOLDER] [--desktop-colours] [--help] [--version]\n",
                   ""},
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

  const ProgramRun dead = RunProgram({}, {.Environment = {"DISPLAY=:4711"}});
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

// What the program prints is part of its work: output it cannot write fails the run.
TEST(CommandLineTest, OutputThatCannotBeWrittenFailsTheRun) {
  const std::string tour = NewFolder() + "/tour";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"--version"}, {"--tour", tour}}) {
    const ProgramRun run = RunProgram(arguments, {.OutputFile = "/dev/full"});
    ASSERT_TRUE(run.Exited) << arguments[0];
    EXPECT_EQ(run.ExitCode, 1) << arguments[0];
    EXPECT_EQ(run.Err, "zorvex: cannot write the output: No space left on device\n")
        << arguments[0];
  }
}

// The tour into a file system of its own, too small for all its pictures
// (mounted in a user and mount namespace of the run's own): the pictures that
// fit are whole, the rest leave no file, and the first failure is named once.
TEST(CommandLineTest, ATourOntoAFullDiskNamesTheFirstFailureAndFails) {
  const std::string folder = NewFolder() + "/tour";
  std::filesystem::create_directory(folder);
  const char* const script =
      "mount -t tmpfs -o size=48k tour \"$2\" || exit 77\n"
      "\"$0\" \"$@\"; code=$?\n"
      "echo \"on disk: $(ls \"$2\" | wc -l), empty: $(find \"$2\" -empty -type f | wc -l)\" >&2\n"
      "exit $code\n";
  const ProgramRun run =
      RunProgram({"--tour", folder}, {.Launcher = {"/usr/bin/unshare", "--user", "--map-root-user",
                                                   "--mount", "/bin/sh", "-c", script}});
  if (run.ExitCode == 77 || run.Err.starts_with("unshare:"))
    GTEST_SKIP() << "no file system of the test's own: " << run.Err;
  ASSERT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 1);
  int saved = 0;
  int shots = 0;
  ASSERT_EQ(std::sscanf(run.Out.c_str(), "Tour of the program: %d of %d", &saved, &shots), 2)
      << run.Out;
  EXPECT_GT(saved, 0);
  EXPECT_LT(saved, shots);
  const std::string failure = "Tour: cannot write " + folder + "/";
  EXPECT_TRUE(run.Err.starts_with(failure)) << run.Err;
  EXPECT_EQ(std::ranges::count(run.Err, '\n'), 2) << run.Err;
  EXPECT_NE(run.Err.find("No space left on device"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("\non disk: " + std::to_string(saved) + ", empty: 0\n"), std::string::npos)
      << run.Err;
}

}  // namespace
