#pragma once
// The framework's start-up code on Qt: makes the QApplication and the Qt
// window system, installs the window system, and calls the program's main
// function with the arguments Qt leaves, returning its result.
//
// With the option "--tour <folder>" the program runs as usual while the tour
// shows each of its shots in turn, saves them as PNG files in the folder and
// then closes the main window. Without a platform chosen (QT_QPA_PLATFORM)
// the tour runs offscreen, so that it needs no display.

#include <functional>
#include <vector>

#include "platform/tour_shot.h"

int RunOnQt(int argc, char** argv, const std::function<int(int, char**)>& programMain,
            const std::vector<TourShot>& tour);
