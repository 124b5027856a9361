#pragma once
// One run of the built program in an environment the test gives it whole,
// with its standard output and error caught.

#include <string>
#include <vector>

struct ProgramRun {
  bool Exited = false;  // false: ended by a signal (an abort, a crash)
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

struct RunOptions {
  // "NAME=value" entries added to the environment.
  std::vector<std::string> Environment = {};
  // Where standard output goes instead of Out (/dev/full); empty for Out.
  std::string OutputFile = {};
  // A command that starts the program: its words, then the program's path
  // and arguments follow.
  std::vector<std::string> Launcher = {};
};

// The environment holds only PATH, HOME (a folder of the run's own), the
// sanitizers' options and the options' entries.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});

// A new empty folder for the test.
std::string NewFolder();
