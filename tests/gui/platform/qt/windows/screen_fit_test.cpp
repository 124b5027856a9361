// A top-level window's first place within the screen's available area,
// with room for the window manager's title bar (30) and borders (4).

#include <gtest/gtest.h>

#include <QRect>

#include "platform/qt/windows/screen_fit.h"

namespace {

// Runs a table of wanted window rectangles and screen areas through FittedToArea and compares the
// results. A window is moved to fit, and shrunk only if it is resizable and still too large.
struct FitCase {
  const char* What;
  QRect Available;
  QRect Wanted;
  bool Resizable;
  QRect Expected;
};

const QRect Frame(64, 48, 640, 420);

// The window may use the area less 4 at the left, right and bottom and 30 at the top. For 512 x
// 384 that leaves 504 x 350 at (4, 30). A 300 x 200 window past the bottom right of 1024 x 768
// ends at 1024 - 4 - 300 = 720 and 768 - 4 - 200 = 564.
const FitCase Cases[] = {
    {"room enough: as asked", {0, 0, 1024, 768}, Frame, true, Frame},
    {"640 x 480: moves left, keeps its size", {0, 0, 640, 480}, Frame, true, {4, 48, 632, 420}},
    {"scaled 1024 x 768 at 2: shrinks", {0, 0, 512, 384}, Frame, true, {4, 30, 504, 350}},
    {"a panel at the top", {0, 40, 640, 440}, Frame, true, {4, 70, 632, 406}},
    {"a second screen to the right",
     {1024, 0, 800, 600},
     {1100, 48, 640, 420},
     true,
     {1100, 48, 640, 420}},
    {"fixed size: moves, keeps its size", {0, 0, 512, 384}, Frame, false, {4, 30, 640, 420}},
    {"past the bottom right: moves in",
     {0, 0, 1024, 768},
     {900, 700, 300, 200},
     false,
     {720, 564, 300, 200}},
    {"above the top left: moves in",
     {0, 0, 1024, 768},
     {-50, -20, 300, 200},
     true,
     {4, 30, 300, 200}},
    {"no area known: as asked", {}, Frame, true, Frame},
};

TEST(ScreenFitTest, AWindowsFirstPlaceLiesWithinTheAvailableArea) {
  for (const FitCase& c : Cases)
    EXPECT_EQ(FittedToArea(c.Wanted, c.Available, c.Resizable), c.Expected) << c.What;
}

}  // namespace
