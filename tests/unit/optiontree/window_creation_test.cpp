// The control takes the place of a placeholder window of its dialog.

#include <gtest/gtest.h>

#include <vector>

#include "platform/geometry.h"
#include "platform/window_exception.h"
#include "tests/unit/optiontree/tree_harness.h"

// CreateOver reads the placeholder's rectangle and turns it into dialog coordinates before it
// creates the tree's window there, and destroys the placeholder last, once its place is taken.
TEST(WindowCreationTest, ReplacesThePlaceholderAndTakesItsRectangle) {
  TreeHarness h;
  h.Build({Group("G", {Item("a")}), Item("b")});
  h.ws.AddControl(h.dialog.HWindow, TreeHarness::PlaceholderId, {10, 20, 210, 170}, "placeholder");
  h.ws.NameNextWindow("tree");
  // Drops whatever the setup logged, so that the comparison sees CreateOver's calls alone.
  h.ws.ClearLog();
  h.tree->CreateOver(TreeHarness::TreeId, TreeHarness::PlaceholderId);

  // The corners 10,20 and 210,170 become a position and an extent of 200 by 150. Style 0x50b00000
  // is WS_CHILD, WS_VISIBLE, WS_BORDER and both scroll bar styles.
  EXPECT_EQ(
      h.ws.Log(),
      (std::vector<std::string>{
          "GetDlgItem(dialog, 101)", "GetWindowRect(placeholder)", "ScreenToClient(dialog, 10,20)",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry on two lines
          "CreateWindowEx(FrameworkWindow, \"\", 0x50b00000, 10,20,200,150, parent=dialog, "
          "id=7) -> tree",
          "SetScrollRange(tree, SB_HORZ, 0, 65, redraw=0)",
          "SetScrollRange(tree, SB_VERT, 0, 3, redraw=0)",
          "SetScrollPos(tree, SB_HORZ, 0, redraw=1)", "SetScrollPos(tree, SB_VERT, 0, redraw=1)",
          "DestroyWindow(placeholder)"}));
  EXPECT_EQ(h.ws.GetDlgItem(h.dialog.HWindow, TreeHarness::PlaceholderId), nullptr);
  EXPECT_EQ(h.ws.GetDlgItem(h.dialog.HWindow, TreeHarness::TreeId), h.tree->HWindow);
  EXPECT_EQ(h.ws.OuterRect(h.tree->HWindow), (TRect{10, 20, 210, 170}));
  EXPECT_EQ(h.ws.ScrollBarOf(h.tree->HWindow, SB_VERT).Max, 3);
  EXPECT_EQ(h.ws.ScrollBarOf(h.tree->HWindow, SB_HORZ).Max, 65);
  // A one-pixel border takes 2 from 200 and from 150, and the scroll bars 16 more, which leaves
  // 182 by 132.
  EXPECT_EQ(h.tree->GetClientRect(), (TRect{0, 0, 198 - 16, 148 - 16}));
  EXPECT_EQ(h.dialog.ChildWindows(), (std::vector<TWindow*>{h.tree}));
}

TEST(WindowCreationTest, MissingPlaceholderLeavesTheControlWithoutAWindow) {
  TreeHarness h;
  EXPECT_THROW(h.tree->CreateOver(TreeHarness::TreeId, 555), TXWindow);
  EXPECT_EQ(h.tree->HWindow, nullptr);
  // The failed creation does not take the tree out of its dialog's children.
  EXPECT_EQ(h.dialog.ChildWindows(), (std::vector<TWindow*>{h.tree}));
}
