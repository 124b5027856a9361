/*
 * Points and mouse messages are sent to a small laid-out tree, first to see which part of a line a
 * point hits, then to see what a click does. Click positions are taken from the tree's own part
 * rectangles, so the tests depend on how parts relate and less on fixed pixels. Effects are read
 * from the window system's log, whose order is part of what is checked. The last tests send raw
 * messages to show which of them reach a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tests/unit/optiontree/tree_harness.h"

namespace {

// G (expanded) { A active "AB", B greyed "AB" }, E active with an empty
// label; lines 0 to 3 in a client area of 182 x 182.
struct ClickableTree {
  ClickableTree() {
    // The last item can be looked up by its empty label, which the other nodes do not share.
    h.Build({Group("G", {Item("AB"), Item("B", {.Kind = KindGreyed})}), Item("")});
    h.Show();
  }
  // The part is a pointer to one of the tree's rectangle methods, so one helper serves label, box
  // and button alike.
  TRect Rect(NodePart part, const std::string& label) const {
    return PartRect(*h.tree, part, label);
  }
  TreeHarness h;
};

// The quotes keep a node with an empty label, shown as '', apart from no node at all.
std::string Label(const TOptNode* node) {
  return node ? std::string("'") + node->Text + "'" : "none";
}

}  // namespace

TEST(MouseInputTest, PointsAgainstTheLinesParts) {
  ClickableTree t;
  const TRect gText = t.Rect(&TOptTree::TextRect, "G");
  const TRect aBox = t.Rect(&TOptTree::BoxRect, "AB");
  const TRect aText = t.Rect(&TOptTree::TextRect, "AB");
  struct Case {
    std::string name;
    TPoint p;
    int16_t code;
    std::string node;
  };
  for (const Case& k : std::vector<Case>{
           {"label, first pixel", {gText.left, gText.top}, HitLabel, "'G'"},
           {"label, last pixel", {gText.right - 1, gText.bottom - 1}, HitLabel, "'G'"},
           {"label, right edge", {gText.right, gText.top}, HitNothing, "'G'"},
           {"label, bottom edge", {gText.left, gText.bottom}, HitNothing, "'G'"},
           {"group button", Centre(t.Rect(&TOptTree::ButtonRect, "G")), HitButton, "'G'"},
           {"active box", Centre(aBox), HitBox, "'AB'"},
           {"active box, last pixel", {aBox.right - 1, aBox.bottom - 1}, HitBox, "'AB'"},
           {"greyed box", Centre(t.Rect(&TOptTree::BoxRect, "B")), HitNothing, "'B'"},
           {"gap after the box", {aBox.right + 1, aBox.top + 5}, HitNothing, "'AB'"},
           {"indent", {10, aBox.top + 5}, HitNothing, "'AB'"},
           {"right of the label", {aText.right + 40, aText.top}, HitNothing, "'AB'"},
           {"leaf marker column", Centre(t.Rect(&TOptTree::ButtonRect, "AB")), HitNothing, "'AB'"},
           {"empty label", {t.Rect(&TOptTree::TextRect, "").left, 3 * 18 + 9}, HitNothing, "''"},
           {"box beside an empty label", Centre(t.Rect(&TOptTree::BoxRect, "")), HitBox, "''"},
           {"below the last line", {40, 4 * 18 + 2}, HitNothing, "none"},
           {"right of the client area", {182, 5}, HitNothing, "none"},
           {"below the client area", {40, 182}, HitNothing, "none"},
           {"left of the client area", {-1, 5}, HitNothing, "none"}}) {
    // Reset for each case, so that a node left from the one before cannot pass for a result.
    TOptNode* node = nullptr;
    EXPECT_EQ(t.h.tree->HitTest(k.p, node), k.code) << k.name;
    EXPECT_EQ(Label(node), k.node) << k.name;
  }
}

TEST(MouseInputTest, EmptyTreeHitsNothing) {
  TreeHarness h;
  h.Build({});
  h.Show();
  TOptNode* node = nullptr;
  EXPECT_EQ(h.tree->HitTest({35, 5}, node), HitNothing);
  EXPECT_EQ(node, nullptr);
}

TEST(MouseInputTest, ClicksSelectToggleAndExpandInOrder) {
  struct Case {
    std::string name;
    std::string target;
    TPoint (*where)(ClickableTree&, const std::string&);
    std::vector<std::string> effects;
  };
  // The three helpers capture nothing, which lets them convert to the plain function pointer in
  // Case.
  const auto label = [](ClickableTree& t, const std::string& n) {
    const TRect r = t.Rect(&TOptTree::TextRect, n);
    return TPoint{r.left, r.top};
  };
  const auto box = [](ClickableTree& t, const std::string& n) {
    return Centre(t.Rect(&TOptTree::BoxRect, n));
  };
  const auto button = [](ClickableTree& t, const std::string& n) {
    return Centre(t.Rect(&TOptTree::ButtonRect, n));
  };
  const std::string gLine = "InvalidateRect(tree, 0,0,40,18, erase=0)";
  const std::string aLine = "InvalidateRect(tree, 25,18,73,36, erase=0)";
  // G is selected beforehand, so selecting AB invalidates the old line and then the new one, and
  // selecting G again invalidates its line twice. A box or button click completes the selection,
  // with its own UpdateWindow, before it toggles or collapses. A greyed box and a leaf's marker
  // column take the focus but leave the selection alone.
  for (const Case& k : std::vector<Case>{
           {"label",
            "AB",
            label,
            {"SetFocus(tree)", gLine, aLine, "SelectionChanged(AB)", "UpdateWindow(tree)"}},
           {"selected label again",
            "G",
            label,
            {"SetFocus(tree)", gLine, gLine, "SelectionChanged(G)", "UpdateWindow(tree)"}},
           {"active box",
            "AB",
            box,
            {"SetFocus(tree)", gLine, aLine, "SelectionChanged(AB)", "UpdateWindow(tree)", aLine,
             gLine, "NodeStateChanged(G)", "NodeStateChanged(AB)", "CheckChanged()",
             "UpdateWindow(tree)"}},
           {"button",
            "G",
            button,
            {"SetFocus(tree)", gLine, gLine, "SelectionChanged(G)", "UpdateWindow(tree)",
             "SetScrollRange(tree, SB_HORZ, 0, 40, redraw=0)",
             "SetScrollRange(tree, SB_VERT, 0, 2, redraw=0)",
             "SetScrollPos(tree, SB_HORZ, 0, redraw=1)", "SetScrollPos(tree, SB_VERT, 0, redraw=1)",
             "InvalidateRect(tree, null, erase=1)", "UpdateWindow(tree)"}},
           {"greyed box", "B", box, {"SetFocus(tree)"}},
           {"leaf marker", "AB", button, {"SetFocus(tree)"}}}) {
    SCOPED_TRACE(k.name);
    ClickableTree t;
    t.h.tree->Select(t.h.Node("G"));
    const TPoint p = k.where(t, k.target);
    // Cleared after the selection and the measuring, so the log holds the effects of the click
    // alone.
    t.h.ws.ClearLog();
    t.h.Click(p);
    EXPECT_EQ(t.h.Effects(), k.effects);
  }
}

// The hook sees the new selection before the screen shows it.
TEST(MouseInputTest, SelectionHookRunsBeforeTheRepaint) {
  ClickableTree t;
  t.h.tree->Select(t.h.Node("AB"));
  EXPECT_EQ(t.h.tree->GetSelected(), t.h.Node("AB"));
  EXPECT_TRUE(t.h.tree->IsSelected(t.h.Node("AB")));
  // The paint is logged without any message being pumped, so it happens inside Select; a hook that
  // reads the selection there gets the new node.
  EXPECT_EQ(t.h.ws.LogOf({"SelectionChanged", "BeginPaint"}),
            (std::vector<std::string>{"SelectionChanged(AB)", "BeginPaint(tree)"}));
}

TEST(MouseInputTest, OnlyTheLeftButtonDownIsHandled) {
  ClickableTree t;
  const TRect r = t.Rect(&TOptTree::BoxRect, "AB");
  // Windows can send WM_LBUTTONDBLCLK in place of the second button-down of a quick pair, so that
  // second press does not toggle the box back.
  for (UINT msg : {WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_LBUTTONUP}) {
    t.h.ws.SendMessage(t.h.tree->HWindow, msg, 0, MAKELPARAM(r.left + 6, r.top + 6));
    EXPECT_EQ(t.h.tree->Selected, nullptr) << msg;
    EXPECT_EQ(t.h.Node("AB")->CheckState, StateUnchecked) << msg;
  }
  // Shift and Ctrl held down make no difference to the click.
  t.h.ws.SendMessage(t.h.tree->HWindow, WM_LBUTTONDOWN, MK_SHIFT | MK_CONTROL,
                     MAKELPARAM(r.left + 6, r.top + 6));
  EXPECT_EQ(t.h.Node("AB")->CheckState, StateChecked);
}

TEST(MouseInputTest, ScrollAndPaintMessagesReachTheirHandlers) {
  ClickableTree t;
  t.h.ws.SendMessage(t.h.tree->HWindow, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(t.h.tree->TopLine, 1);
  // The position 20 travels in the low word of lParam, as in 16-bit Windows; Win32 carries it in
  // the high word of wParam.
  t.h.ws.SendMessage(t.h.tree->HWindow, WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(20, 0));
  EXPECT_EQ(t.h.tree->LeftOffset, 20);
  // Counted here because showing and scrolling may have painted already; the difference of one
  // belongs to the WM_PAINT below.
  const int paints = t.h.ws.PaintCount(t.h.tree->HWindow);
  t.h.ws.SendMessage(t.h.tree->HWindow, WM_PAINT, 0, 0);
  EXPECT_EQ(t.h.ws.PaintCount(t.h.tree->HWindow), paints + 1);
}
