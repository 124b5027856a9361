#pragma once
// The tour of the test program: the pictures its start-up code takes when it
// is asked for a tour (run.sh without a display).

#include <vector>

#include "platform/tour_shot.h"

// In order: the frame, then each popup of the menu bar with its first item
// highlighted and that item's hint in the status bar. A dialog joins with
// one more shot naming the command that opens it:
//   {.Name = "as-option-tree", .Command = CM_ASOPTIONTREE},
const std::vector<TourShot>& ProgramTourShots();
