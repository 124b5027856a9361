/*
 * Drives the tree's two scroll handlers directly and checks both the fields they leave and the
 * window calls they make. A test builds and shows a tree, brings it to a starting position, clears
 * the log, sends one scroll code and compares the log with an expected list. That list is put
 * together from the scroll bar calls followed by the repaint calls, so their order is checked as
 * well. The log has to be cleared after the starting position is set, or the calls of the setup
 * would be counted too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

namespace {

// Thirty lines "Item 00" .. "Item 29": labels of 56 pixels after the
// 32-pixel box and button columns, so MaxWidth is 88. The 200 x 200 window
// has a client area of 182 x 182 inside its border and both bars; a page is
// 200 / 18 = 11 lines.
struct ThirtyLines {
  // A label such as "Item 07" has seven characters and its terminating zero, which just fills the
  // buffer of eight; line numbers must therefore stay below 100. Layout comes after the last root,
  // since it numbers and measures the nodes that are there.
  explicit ThirtyLines(int lineCount = 30) {
    h.tree->InitRoots();
    for (int n = 0; n < lineCount; ++n) {
      char label[8];
      std::snprintf(label, sizeof label, "Item %02d", n);
      h.tree->AddRoot(Item(label));
    }
    h.tree->Layout();
    h.Show();
  }
  // Goes through the handler instead of setting TopLine, so TopNode, the scroll bars and the
  // painted screen agree with it. The handler clamps, so a start outside 0 to the line count would
  // end up at the nearer limit.
  void StartAt(int16_t topLine) {
    h.tree->EvVScroll(SB_THUMBPOSITION, topLine);
    h.ws.ClearLog();
  }
  TreeHarness h;
};

// Both bars are set on each handled scroll, whichever direction moved. The ranges go first without
// redrawing and the positions follow with it. The vertical range ends at the line count, not one
// less, so 30 is a valid position with 30 lines.
std::vector<std::string> ScrollBars(int16_t left, int16_t top, int16_t maxWidth = 88,
                                    int16_t lines = 30) {
  return {"SetScrollRange(tree, SB_HORZ, 0, " + std::to_string(maxWidth) + ", redraw=0)",
          "SetScrollRange(tree, SB_VERT, 0, " + std::to_string(lines) + ", redraw=0)",
          "SetScrollPos(tree, SB_HORZ, " + std::to_string(left) + ", redraw=1)",
          "SetScrollPos(tree, SB_VERT, " + std::to_string(top) + ", redraw=1)"};
}

// Takes the first list by value, so appending leaves the caller's list as it was.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

const std::vector<std::string> RepaintAll{"InvalidateRect(tree, null, erase=1)",
                                          "UpdateWindow(tree)"};

}  // namespace

// The repaint depends on how far the top line moved, not on the code: one line scrolls the pixels,
// more repaints the window, and no movement paints nothing but still sets the bars.
TEST(ScrollingTest, VerticalCodes) {
  struct Case {
    std::string name;
    int16_t start;
    uint16_t code;
    int16_t thumb;
    int16_t top;
    std::vector<std::string> repaint;  // after the scroll bars
  };
  // The pixels move up by one line of 18, which uncovers the strip from 182 - 18 = 164 down to the
  // bottom edge.
  const std::vector<std::string> oneDown{"ScrollWindow(tree, 0, -18)",
                                         "InvalidateRect(tree, 0,164,182,182, erase=1)",
                                         "UpdateWindow(tree)"};
  const std::vector<std::string> oneUp{"ScrollWindow(tree, 0, 18)",
                                       "InvalidateRect(tree, 0,0,182,18, erase=1)",
                                       "UpdateWindow(tree)"};
  // With a page of 11 lines, 3 goes to 14, 5 - 11 = -6 is held at 0, and 25 + 11 = 36 is held at
  // 30. Releasing the thumb at 4 from 3 is a move of one line and so repaints like a line down.
  for (const Case& k :
       std::vector<Case>{{"line down", 3, SB_LINEDOWN, 0, 4, oneDown},
                         {"line up", 3, SB_LINEUP, 0, 2, oneUp},
                         {"line up at the top", 0, SB_LINEUP, 0, 0, {}},
                         {"line down onto the end", 29, SB_LINEDOWN, 0, 30, oneDown},
                         {"line down at the end", 30, SB_LINEDOWN, 0, 30, {}},
                         {"page down", 3, SB_PAGEDOWN, 0, 14, RepaintAll},
                         {"page up past the top", 5, SB_PAGEUP, 0, 0, RepaintAll},
                         {"page down past the end", 25, SB_PAGEDOWN, 0, 30, RepaintAll},
                         {"thumb released", 3, SB_THUMBPOSITION, 17, 17, RepaintAll},
                         {"thumb released one line on", 3, SB_THUMBPOSITION, 4, 4, oneDown},
                         {"thumb below zero", 3, SB_THUMBPOSITION, -5, 0, RepaintAll},
                         {"thumb past the end", 3, SB_THUMBPOSITION, 32767, 30, RepaintAll},
                         {"bottom", 3, SB_BOTTOM, 0, 30, RepaintAll}}) {
    SCOPED_TRACE(k.name);
    ThirtyLines t;
    t.StartAt(k.start);
    t.h.tree->EvVScroll(k.code, k.thumb);
    EXPECT_EQ(t.h.tree->TopLine, k.top);
    EXPECT_EQ(t.h.tree->TopNode, t.h.tree->NodeAtLine(k.top));
    EXPECT_EQ(t.h.Effects(), Then(ScrollBars(0, k.top), k.repaint));
    EXPECT_EQ(t.h.ws.ScrollBarOf(t.h.tree->HWindow, SB_VERT).Pos, k.top);
  }
}

TEST(ScrollingTest, HorizontalCodesAlwaysRepaintEverything) {
  struct Case {
    std::string name;
    int16_t start;
    uint16_t code;
    int16_t thumb;
    int16_t left;
  };
  // A step is 18 pixels: 40 goes to 22, and 80 + 18 = 98 is held at MaxWidth, 88. A page is at
  // least as wide as the whole tree here, so it reaches either end at once. The row that stays at
  // 0 expects a full repaint too, unlike the vertical case.
  for (const Case& k : std::vector<Case>{{"line right", 0, SB_LINEDOWN, 0, 18},
                                         {"line right at the end", 80, SB_LINEDOWN, 0, 88},
                                         {"line left", 40, SB_LINEUP, 0, 22},
                                         {"line left at 0", 0, SB_LINEUP, 0, 0},
                                         {"page right", 0, SB_PAGEDOWN, 0, 88},
                                         {"page left", 88, SB_PAGEUP, 0, 0},
                                         {"thumb released", 0, SB_THUMBPOSITION, 50, 50},
                                         {"thumb below zero", 10, SB_THUMBPOSITION, -32768, 0},
                                         {"right end", 0, SB_BOTTOM, 0, 88}}) {
    SCOPED_TRACE(k.name);
    ThirtyLines t;
    t.h.tree->EvHScroll(SB_THUMBPOSITION, k.start);
    t.h.ws.ClearLog();
    t.h.tree->EvHScroll(k.code, k.thumb);
    EXPECT_EQ(t.h.tree->LeftOffset, k.left);
    EXPECT_EQ(t.h.Effects(), Then(ScrollBars(k.left, 0), RepaintAll));
  }
}

// SB_TOP is ignored although SB_BOTTOM is handled. The thumb value 10 would show as a move if one
// of these codes were taken for a thumb release, and the empty log means that not even the scroll
// bars are set.
TEST(ScrollingTest, TrackingTopEndAndUnknownCodesAreIgnored) {
  for (uint16_t code : {uint16_t(SB_THUMBTRACK), uint16_t(SB_TOP), uint16_t(SB_ENDSCROLL),
                        uint16_t(9), uint16_t(0xFFFF)}) {
    ThirtyLines t;
    t.StartAt(3);
    t.h.tree->EvVScroll(code, 10);
    t.h.tree->EvHScroll(code, 10);
    EXPECT_EQ(t.h.tree->TopLine, 3) << code;
    EXPECT_EQ(t.h.tree->LeftOffset, 0) << code;
    EXPECT_TRUE(t.h.ws.Log().empty()) << code;
  }
}

// A collapse may leave LeftOffset beyond a smaller MaxWidth; the next
// horizontal scroll brings it back.
TEST(ScrollingTest, HorizontalScrollBringsAStaleOffsetBackIntoRange) {
  TreeHarness h;
  h.Build({Group("G", {Item("a long label here")})});
  h.Show();
  h.tree->EvHScroll(SB_BOTTOM, 0);
  // One indent of 25, the 32 pixels of box and button, and 17 characters of 8 make 193.
  ASSERT_EQ(h.tree->LeftOffset, 25 + 32 + 17 * 8);
  h.tree->ToggleExpand(h.Node("G"));
  EXPECT_EQ(h.tree->LeftOffset, 25 + 32 + 17 * 8);
  // With only "G" left, MaxWidth is 32 + 8 = 40. The step gives 193 - 18 = 175, which is still too
  // far right and is held at 40.
  h.tree->EvHScroll(SB_LINEUP, 0);
  EXPECT_EQ(h.tree->LeftOffset, 40);
}

TEST(ScrollingTest, EmptyTreeScrollsNowhereAndRepaintsNothing) {
  TreeHarness h;
  h.Build({});
  h.Show();
  // The line down aims at 1 and is held at the line count, 0. Nothing moved, so only the bars are
  // set, and their empty ranges hide them.
  h.tree->EvVScroll(SB_LINEDOWN, 0);
  EXPECT_EQ(h.tree->TopLine, 0);
  EXPECT_EQ(h.tree->TopNode, nullptr);
  EXPECT_EQ(h.Effects(), ScrollBars(0, 0, 0, 0));
  EXPECT_FALSE(h.ws.ScrollBarOf(h.tree->HWindow, SB_VERT).Shown());
  EXPECT_FALSE(h.ws.ScrollBarOf(h.tree->HWindow, SB_HORZ).Shown());
}

// A one-line scroll moves the pixels and paints only the line that came in.
TEST(ScrollingTest, OneLineDownShowsTheSameScreenAsAFullRepaint) {
  ThirtyLines scrolled;
  scrolled.StartAt(3);
  scrolled.h.tree->EvVScroll(SB_LINEDOWN, 0);
  ThirtyLines direct;
  direct.StartAt(4);
  direct.h.tree->Invalidate(true);
  direct.h.tree->UpdateWindow();
  const TRect client{0, 0, 182, 182};
  const std::vector<std::pair<COLORREF, char>> legend{
      {RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), 'B'}, {RGB(0, 255, 255), 'C'}};
  EXPECT_EQ(scrolled.h.ws.Screen(scrolled.h.tree->HWindow).Picture(client, legend),
            direct.h.ws.Screen(direct.h.tree->HWindow).Picture(client, legend));
}
