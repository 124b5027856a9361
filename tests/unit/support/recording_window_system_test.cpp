// The recording window system keeps the semantics the control relies on:
// client areas inside border and bars, painting clipped to exactly the
// invalid region, erasing before the paint, and scrolling that moves pixels.

#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/support/recording_window_system.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// Fills whatever it is asked to paint, everywhere.
class Flood : public TWindow {
 public:
  Flood() : TWindow(nullptr) {}
  void Paint(TDC& dc, bool, TRect&) override { dc.FillRect({0, 0, 1000, 1000}, TBrush(Red)); }
};

struct World {
  World() {
    window.Attr.Style = WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    window.Attr.W = 52;
    window.Attr.H = 42;
    window.Create();
  }
  RecordingWindowSystem ws{10};
  WindowSystemScope scope{ws};
  Flood window;
};

}  // namespace

TEST(RecordingWindowSystemTest, ClientAreaLosesTheBorderAndEachShownBar) {
  World w;
  EXPECT_EQ(w.window.GetClientRect(), (TRect{0, 0, 50, 40}));
  w.window.SetScrollRange(SB_VERT, 0, 5, false);
  EXPECT_EQ(w.window.GetClientRect(), (TRect{0, 0, 40, 40}));
  w.window.SetScrollRange(SB_HORZ, 0, 1, false);
  EXPECT_EQ(w.window.GetClientRect(), (TRect{0, 0, 40, 30}));
  w.window.SetScrollRange(SB_VERT, 0, 0, false);
  EXPECT_EQ(w.window.GetClientRect(), (TRect{0, 0, 50, 30}));
}

TEST(RecordingWindowSystemTest, PaintIsClippedToTheUnionOfTheInvalidRectangles) {
  World w;
  MemorySurface& screen = w.ws.Screen(w.window.HWindow);
  w.window.InvalidateRect({0, 0, 2, 2}, false);
  w.window.InvalidateRect({10, 10, 12, 12}, false);
  w.window.UpdateWindow();
  EXPECT_EQ(screen.Pixel(1, 1), Red);
  EXPECT_EQ(screen.Pixel(11, 11), Red);
  EXPECT_EQ(screen.Pixel(5, 5), White);  // inside the bounding box, outside the region
  EXPECT_TRUE(w.ws.InvalidRegion(w.window.HWindow).empty());
  EXPECT_EQ(w.ws.LogOf({"UpdateWindow", "BeginPaint", "EndPaint"}),
            (std::vector<std::string>{"UpdateWindow(w1)", "BeginPaint(w1)", "EndPaint(w1)"}));
  w.window.UpdateWindow();  // nothing invalid: no paint
  EXPECT_EQ(w.ws.PaintCount(w.window.HWindow), 1);
}

TEST(RecordingWindowSystemTest, ErasingFillsMarkedAreasWithTheWindowColourBeforeThePaint) {
  RecordingWindowSystem ws;
  WindowSystemScope scope(ws);
  ws.SetSysColor(COLOR_WINDOW, Blue);
  TWindow plain(nullptr);  // paints nothing itself
  plain.Attr.W = 50;
  plain.Attr.H = 40;
  plain.Create();
  MemorySurface& screen = ws.Screen(plain.HWindow);
  screen.FillRect({0, 0, 50, 40}, Red);
  plain.InvalidateRect({0, 0, 4, 4}, true);
  plain.InvalidateRect({20, 20, 24, 24}, false);
  plain.UpdateWindow();
  EXPECT_EQ(screen.Pixel(2, 2), Blue);
  EXPECT_EQ(screen.Pixel(22, 22), Red);  // invalid without erasing: the old pixels stay
  EXPECT_EQ(ws.PaintCount(plain.HWindow), 1);
}

TEST(RecordingWindowSystemTest, ScrollWindowMovesThePixelsOfTheClientArea) {
  World w;
  MemorySurface& screen = w.ws.Screen(w.window.HWindow);
  screen.SetPixel(5, 20, Red);
  w.window.ScrollWindow(0, -10);
  EXPECT_EQ(screen.Pixel(5, 10), Red);
  EXPECT_EQ(screen.Pixel(5, 20), White);
  w.window.ScrollWindow(3, 0);
  EXPECT_EQ(screen.Pixel(8, 10), Red);
}
