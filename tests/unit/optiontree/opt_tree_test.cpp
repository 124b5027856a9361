// The tree control itself: what a fresh one holds, and its roots.

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

// Roots is filled to NodeList::Capacity first, so the next AddRoot has to refuse. The caller keeps
// no pointer to the refused group, so AddRoot must delete it and its child, or both would leak.
TEST(OptTreeTest, AddRootDeletesTheNodeItRefuses) {
  TreeHarness h;
  h.tree->InitRoots();
  for (int i = 0; i < NodeList::Capacity; ++i) ASSERT_TRUE(h.tree->AddRoot(Item("n")));
  // Counted after the fill and before the extra group exists: the group and its child add two to
  // Live, and the refusal must take the same two away again.
  const int live = CountedNode::Live;
  // The list is static and shared by all tests in the program, so what earlier trees left in it
  // has to go first.
  CountedNode::Destroyed.clear();
  EXPECT_FALSE(h.tree->AddRoot(Group("extra", {Item("extra child")})));
  // CountedNode notes its text before its base destructor runs, so the child standing first means
  // that children are deleted before the destructor of their parent starts.
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"extra child", "extra"}));
  EXPECT_EQ(CountedNode::Live, live);
  EXPECT_EQ(h.tree->Roots.Count(), NodeList::Capacity);
}

// Nothing may point into the deleted nodes afterwards.
TEST(OptTreeTest, ClearFreesEveryNodeAndForgetsTheLines) {
  // Live is static too, so the test compares with the count it found, not with zero.
  const int before = CountedNode::Live;
  TreeHarness h;
  h.Build({Group("G", {Item("A", {.Checked = 1}), Item("B")}), Item("C")});
  h.Show();
  // The click and the two scrolls move Selected, TopLine, TopNode and LeftOffset off their
  // starting values; otherwise the zeros and nulls expected after Clear would prove nothing.
  h.ClickBox("B");
  h.tree->EvVScroll(SB_LINEDOWN, 0);
  h.tree->EvHScroll(SB_LINEDOWN, 0);
  ASSERT_NE(h.tree->Selected, nullptr);
  ASSERT_NE(h.tree->TopNode, nullptr);
  EXPECT_EQ(CountedNode::Live, before + 4);

  h.tree->Clear();
  EXPECT_EQ(CountedNode::Live, before);
  EXPECT_EQ(h.tree->Roots.Count(), 0);
  EXPECT_EQ(h.tree->TopNode, nullptr);
  EXPECT_EQ(h.tree->Selected, nullptr);
  EXPECT_EQ(h.tree->TopLine, 0);
  EXPECT_EQ(h.tree->LeftOffset, 0);
  EXPECT_EQ(h.tree->LineCount, 0);
  EXPECT_EQ(h.tree->MaxWidth, 0);
  // Painting and clicking the emptied control touch nothing.
  h.tree->Invalidate(true);
  h.tree->UpdateWindow();
  // This point lay on a line before Clear, so a pointer kept to a deleted node would be followed
  // here.
  h.Click({40, 5});
  EXPECT_EQ(h.tree->Selected, nullptr);
}

TEST(OptTreeTest, FreshControlHasNoWindowNoLinesAndItsFont) {
  struct Case {
    int baseHeight;
    int dpi;
    int16_t lineHeight;
    int fontHeight;
  };
  // The font heights equal nine points at the given dpi: 9 * 96 / 72 = 12 and 9 * 120 / 72 = 15,
  // negative because LOGFONT then takes them as character height.
  for (const Case& k : std::vector<Case>{{16, 96, 18, -12}, {20, 120, 23, -15}}) {
    RecordingWindowSystem ws;
    ws.SetDialogBaseUnits(8, k.baseHeight);
    ws.SetLogPixelsY(k.dpi);
    // The scope must stand before the tree is constructed, because the constructor already creates
    // the font through the current window system, which also needs its base units and dpi by then.
    WindowSystemScope scope(ws);
    const TOptTree tree(nullptr, 1, 0);
    EXPECT_EQ(tree.LineHeight, k.lineHeight);
    EXPECT_EQ(tree.TopLine, 0);
    EXPECT_EQ(tree.LeftOffset, 0);
    EXPECT_EQ(tree.MaxWidth, 0);
    EXPECT_EQ(tree.LineCount, 0);
    EXPECT_EQ(tree.LeafMarkers, 1);
    EXPECT_EQ(tree.InvalidateChanged, 0);
    EXPECT_EQ(tree.TopNode, nullptr);
    EXPECT_EQ(tree.GetSelected(), nullptr);
    EXPECT_EQ(tree.Roots.Count(), 0);
    EXPECT_EQ(tree.HWindow, nullptr);
    EXPECT_FALSE(tree.IsAutoCreate());
    EXPECT_EQ(tree.Attr.Style, WS_CHILD | WS_VISIBLE);
    ASSERT_EQ(ws.FontsCreated().size(), 1u);
    const LOGFONT& f = ws.FontsCreated()[0];
    EXPECT_EQ(f.lfHeight, k.fontHeight);
    EXPECT_EQ(f.lfWeight, 700);
    EXPECT_STREQ(f.lfFaceName, "helv");
    // One sum covers the eight LOGFONT fields that are expected to stay zero.
    EXPECT_EQ(f.lfWidth + f.lfEscapement + f.lfOrientation + f.lfItalic + f.lfUnderline +
                  f.lfStrikeOut + f.lfCharSet + f.lfPitchAndFamily,
              0);
    EXPECT_TRUE(ws.Log().empty());
  }
}
