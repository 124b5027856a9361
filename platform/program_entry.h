#pragma once
// What a program defines for the framework's start-up code, which owns main().

#include <optional>
#include <string>
#include <vector>

#include "platform/tour_shot.h"

// The program's main function. The arguments are those the start-up code
// leaves; the result is the program's exit code.
int OwlMain(int argc, char* argv[]);

// The pictures the start-up code takes when it is asked for a tour instead
// of a session, in order. A dialog joins with a shot naming the command that
// opens it: {.Name = "as-option-tree", .Command = CM_ASOPTIONTREE}.
const std::vector<TourShot>& ProgramTourShots();

// The program's name and version as "--version" prints them, read from the
// program's own version resource; nothing when that resource is missing or
// damaged.
std::optional<std::string> ProgramVersion();
