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

// The environment holds only PATH, HOME (a folder of the run's own), the
// sanitizers' options and the given "NAME=value" entries.
ProgramRun RunProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});

// A new empty folder for the test.
std::string NewFolder();
