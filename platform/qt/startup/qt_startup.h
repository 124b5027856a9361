#pragma once
// The framework's start-up code on Qt: reads the command line, makes the
// QApplication and the Qt window system, installs the window system, and
// calls the program's main function with the arguments Qt leaves, returning
// its result.
//
// "--help" and "--version" print the usage or the program's version and end
// (0); a mistake on the command line is told with the usage (2). Without a
// display to show windows on, the program says so in one sentence (1). With
// "--tour <folder>" the program runs as usual while the tour shows each of its
// shots in turn, saves them as PNG files in the folder and then closes the main
// window. Without a platform chosen (QT_QPA_PLATFORM) the tour runs offscreen,
// so that it needs no display.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tour_shot.h"

struct ProgramParts {
  std::function<int(int, char**)> Main;
  std::vector<TourShot> Tour;
  std::function<std::optional<std::string>()> Version;
};

int RunOnQt(int argc, char** argv, const ProgramParts& program);
