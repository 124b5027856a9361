// Extreme input: points anywhere in 16-bit space, every scroll code with any
// thumb, lines without height and windows smaller than a line. The control
// must keep its fields consistent and never walk past its lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

namespace {

const std::vector<int> Coordinates{-32768, -1, 0, 1, 17, 18, 35, 60, 181, 182, 32767};
const std::vector<int16_t> Thumbs{-32768, -1, 0, 1, 3, 15, 32767};

struct Tangle {
  explicit Tangle(const TRect& placeholder = {10, 10, 210, 210}) {
    h.Build(
        {Group("G", {Item("a", {.Checked = 1}),
                     Group("H", {Item("b"), Item("c", {.Checked = 1, .Kind = KindGreyed})},
                           {.Exclusive = 1})}),
         Group("J", {Item("d", {.Exclusive = 1}), Item("e", {.Exclusive = 1})}, {.Expanded = 0}),
         Item("f", {.Kind = KindNoBox})});
    h.Show(placeholder);
  }

  void ExpectConsistent(const std::string& context) const {
    const TOptTree& t = *h.tree;
    int lines = 0;
    const TOptNode* atTop = nullptr;
    for (const TOptNode* n = t.FirstVisible(); n != nullptr; n = t.NextVisible(n), ++lines) {
      EXPECT_EQ(n->LineIndex, lines) << context;
      if (lines == t.TopLine) atTop = n;
    }
    EXPECT_EQ(t.LineCount, lines) << context;
    EXPECT_GE(t.TopLine, 0) << context;
    EXPECT_LE(t.TopLine, t.LineCount) << context;
    EXPECT_EQ(t.TopNode, atTop) << context;
    EXPECT_GE(t.LeftOffset, 0) << context;
    EXPECT_LE(t.LeftOffset, t.MaxWidth) << context;
  }

  TreeHarness h;
};

}  // namespace

TEST(OptTreeRobustnessTest, ClicksAnywhereKeepTheTreeConsistent) {
  Tangle t;
  for (int x : Coordinates)
    for (int y : Coordinates) {
      t.h.Click({x, y});
      t.ExpectConsistent("click " + std::to_string(x) + "," + std::to_string(y));
    }
}

TEST(OptTreeRobustnessTest, EveryScrollCodeWithAnyThumbKeepsTheTreeConsistent) {
  Tangle t;
  for (UINT msg : {WM_VSCROLL, WM_HSCROLL})
    for (uint16_t code = 0; code <= 10; ++code)
      for (int16_t thumb : Thumbs) {
        t.h.ws.SendMessage(t.h.tree->HWindow, msg, code, MAKELPARAM(thumb, 0));
        t.ExpectConsistent("scroll " + std::to_string(msg) + " code " + std::to_string(code) +
                           " thumb " + std::to_string(thumb));
        t.h.Click({30, 30});  // expands and collapses now and then
      }
}

// Lines without height: no line holds a point, a page is no lines, and
// nothing is painted; nothing divides by zero.
TEST(OptTreeRobustnessTest, LinesWithoutHeight) {
  for (int16_t height : {int16_t(0), int16_t(-18)}) {
    Tangle t;
    t.h.tree->LineHeight = height;
    for (int x : Coordinates)
      for (int y : Coordinates) {
        TOptNode* node = nullptr;
        EXPECT_EQ(t.h.tree->HitTest({x, y}, node), HitNothing);
        EXPECT_EQ(node, nullptr);
      }
    t.h.tree->EvVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(t.h.tree->TopLine, 0);
    t.h.ws.ClearLog();
    t.h.tree->Invalidate(true);
    t.h.tree->UpdateWindow();
    t.ExpectConsistent("line height " + std::to_string(height));
  }
}

// Any window height, even a negative one from a broken template, is fine.
TEST(OptTreeRobustnessTest, HugeAndNegativeWindowHeights) {
  for (int outer : {1 << 30, -500}) {
    Tangle t;
    t.h.tree->Attr.H = outer;
    t.h.tree->Attr.W = outer;
    for (uint16_t code : {uint16_t(SB_PAGEDOWN), uint16_t(SB_PAGEUP)}) {
      t.h.tree->EvVScroll(code, 0);
      t.h.tree->EvHScroll(code, 0);
      t.ExpectConsistent("outer " + std::to_string(outer));
    }
    t.h.tree->Invalidate(true);
    t.h.tree->UpdateWindow();
  }
}

// A window smaller than one line has no room for any: clicks hit nothing,
// scrolling still keeps the fields in range.
TEST(OptTreeRobustnessTest, WindowSmallerThanOneLine) {
  Tangle t({10, 10, 15, 15});
  EXPECT_TRUE(t.h.tree->GetClientRect().IsEmpty());
  for (int x : Coordinates)
    for (int y : Coordinates) t.h.Click({x, y});
  EXPECT_EQ(t.h.tree->Selected, nullptr);
  for (uint16_t code = 0; code <= 8; ++code) t.h.tree->EvVScroll(code, 2);
  t.ExpectConsistent("tiny window");
}
