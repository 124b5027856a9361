/*
 * Checks how the tree turns its nodes into numbered lines: the walk forward and backward over
 * expanded branches, the numbers and widths that Layout gives, and the lookup of a node by its
 * line. ToggleExpand has to bring all of this up to date, together with the top line and the
 * scroll bars. Tests that only walk or look up need no window, while those that toggle mostly show
 * the tree first. Hidden nodes keep old line numbers, so a number alone does not tell whether a
 * node is a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

namespace {

// Collects labels by following the links from the first line to null, without using LineIndex or
// LineCount, so the numbers can be checked against it.
std::vector<std::string> Lines(const TOptTree& tree) {
  std::vector<std::string> labels;
  for (const TOptNode* n = tree.FirstVisible(); n != nullptr; n = tree.NextVisible(n))
    labels.push_back(n->Text);
  return labels;
}

// Gives a missing node a name, so the tables can write the end of a walk as text.
std::string Label(const TOptNode* node) { return node ? node->Text : "null"; }

// R1 (expanded) { G1 (collapsed) { a, b }, G2 (expanded) { c, G3 (expanded) { d } } },
// R2 (expanded, childless), R3.
struct Shapes {
  // Lays the tree out but opens no window; a test that needs one calls Show itself.
  Shapes() {
    h.Build({Group("R1", {Group("G1", {Item("a"), Item("b")}, {.Expanded = 0}),
                          Group("G2", {Item("c"), Group("G3", {Item("d")})})}),
             NewEmptyGroup<CountedNode>("R2"), Item("R3")});
  }
  TreeHarness h;
};

// For roots added in order from 0, the label tells the line the node stands on.
std::string Numbered(int n) { return "n" + std::to_string(n); }

}  // namespace

TEST(VisibleLinesTest, PreOrderOverExpandedBranches) {
  Shapes s;
  EXPECT_EQ(Lines(*s.h.tree),
            (std::vector<std::string>{"R1", "G1", "G2", "c", "G3", "d", "R2", "R3"}));
  EXPECT_EQ(s.h.tree->LineCount, 8);
  for (int line = 0; line < 8; ++line)
    EXPECT_EQ(s.h.tree->NodeAtLine(static_cast<int16_t>(line))->LineIndex, line);
  EXPECT_EQ(s.h.Node("a")->LineIndex, -1);  // never shown, never numbered
  // Eight lines are numbered 0 to 7, so 8 is the first number without a node.
  EXPECT_EQ(s.h.tree->NodeAtLine(8), nullptr);
  EXPECT_EQ(s.h.tree->NodeAtLine(0), s.h.Node("R1"));
}

TEST(VisibleLinesTest, StepsBackwardMirrorTheStepsForward) {
  Shapes s;
  const TOptTree& t = *s.h.tree;
  struct Case {
    std::string node, prev, next;
  };
  // Going back from R2 does not stop at its sibling R1 but descends through G2 and G3 to d, the
  // last line of that branch.
  for (const Case& k :
       std::vector<Case>{{"R1", "null", "G1"},
                         {"G1", "R1", "G2"},  // collapsed: children skipped
                         {"G2", "G1", "c"},
                         {"d", "G3", "R2"},  // last child: up to an ancestor's sibling
                         {"R2", "d", "R3"},  // down through expanded last children
                         {"R3", "R2", "null"}}) {
    const TOptNode* n = s.h.Node(k.node);
    EXPECT_EQ(Label(t.PrevVisible(n)), k.prev) << k.node;
    EXPECT_EQ(Label(t.NextVisible(n)), k.next) << k.node;
  }
  EXPECT_EQ(t.NextVisible(nullptr), nullptr);
  EXPECT_EQ(t.PrevVisible(nullptr), nullptr);
  // The sibling steps ignore what is visible between: R2 follows R1 although six lines lie between
  // them, and c has no previous sibling although G2 is the line above it.
  EXPECT_EQ(Label(t.NextSibling(s.h.Node("R1"))), "R2");
  EXPECT_EQ(Label(t.PrevSibling(s.h.Node("c"))), "null");
}

TEST(VisibleLinesTest, EmptyTreeHasNoLines) {
  TreeHarness h;
  h.Build({});
  EXPECT_EQ(h.tree->FirstVisible(), nullptr);
  EXPECT_EQ(h.tree->TopNode, nullptr);
  EXPECT_EQ(h.tree->LineCount, 0);
  EXPECT_EQ(h.tree->MaxWidth, 0);
  EXPECT_EQ(h.tree->NodeAtLine(0), nullptr);
}

TEST(VisibleLinesTest, CollapseRenumbersTheLinesBelowAndKeepsHiddenNumbers) {
  Shapes s;
  s.h.Show();
  s.h.tree->ToggleExpand(s.h.Node("G2"));
  EXPECT_EQ(Lines(*s.h.tree), (std::vector<std::string>{"R1", "G1", "G2", "R2", "R3"}));
  // c keeps the 3 it had before the collapse, while R2 has moved up from 6 to the same number. R3
  // goes from 7 to 4, because three lines are gone.
  EXPECT_EQ(s.h.Node("c")->LineIndex, 3);
  EXPECT_EQ(s.h.Node("d")->LineIndex, 5);
  EXPECT_EQ(s.h.Node("R3")->LineIndex, 4);
  EXPECT_EQ(s.h.tree->LineCount, 5);
}

// Widest label: "R1" and "G2" have two 8-pixel characters; "d" at depth 3
// ends at 75 + 32 + 8 = 115.
TEST(VisibleLinesTest, MaxWidthIsTheWidestVisibleRightEdge) {
  Shapes s;
  EXPECT_EQ(s.h.tree->MaxWidth, 115);
  s.h.Show();
  s.h.tree->ToggleExpand(s.h.Node("G3"));
  // With d hidden, the widest line is G3 itself: depth 2, the two columns and two characters make
  // 98.
  EXPECT_EQ(s.h.tree->MaxWidth, 25 * 2 + 32 + 16);
}

TEST(VisibleLinesTest, ToggleExpandClampsTheTopLineAndRedisplays) {
  TreeHarness h;
  h.Build({Group("G", {Item("a"), Item("b"), Item("c"), Item("d")})});
  h.Show();
  h.tree->EvVScroll(SB_THUMBPOSITION, 4);
  h.ws.ClearLog();
  h.tree->ToggleExpand(h.Node("G"));
  EXPECT_EQ(h.tree->LineCount, 1);
  // The collapse brings the top line back to the last line, 0, and not to the line count, 1, which
  // scrolling would allow; so a line still shows at the top.
  EXPECT_EQ(h.tree->TopLine, 0);
  EXPECT_EQ(h.tree->TopNode, h.Node("G"));
  EXPECT_EQ(h.Effects(), (std::vector<std::string>{"SetScrollRange(tree, SB_HORZ, 0, 40, redraw=0)",
                                                   "SetScrollRange(tree, SB_VERT, 0, 1, redraw=0)",
                                                   "SetScrollPos(tree, SB_HORZ, 0, redraw=1)",
                                                   "SetScrollPos(tree, SB_VERT, 0, redraw=1)",
                                                   "InvalidateRect(tree, null, erase=1)",
                                                   "UpdateWindow(tree)"}));
}

// TopNode is planted one line off on purpose: a walk that starts from it
// lands one line late, a walk from line 0 lands right.
TEST(VisibleLinesTest, NodeAtLineWalksFromTheNearerStartWithTheWaitCursorWhenFar) {
  TreeHarness h;
  h.tree->InitRoots();
  for (int n = 0; n < 1300; ++n) h.tree->AddRoot(Item(Numbered(n).c_str()));
  h.tree->Layout();
  // Set directly, without a scroll, so that TopLine and the planted TopNode can disagree.
  h.tree->TopLine = 600;
  struct Case {
    int16_t line;
    std::string expected;
    bool waitCursor;
  };
  for (const Case& k : std::vector<Case>{{650, "n651", false},
                                         {590, "n591", false},
                                         {100, "n100", false},
                                         {300, "n300", false},  // equal distances: from line 0
                                         {1200, "n1201", true},
                                         {0, "n0", false}}) {
    // Planted again for each row, so that no row depends on what the one before left.
    h.tree->TopNode = h.Node("n601");
    h.ws.ClearLog();
    EXPECT_EQ(Label(h.tree->NodeAtLine(k.line)), k.expected) << k.line;
    const std::vector<std::string> cursor =
        k.waitCursor ? std::vector<std::string>{"LoadCursor(IDC_WAIT)", "SetCursor(wait)",
                                                "SetCursor(arrow)"}
                     : std::vector<std::string>{};
    EXPECT_EQ(h.ws.LogOf({"LoadCursor", "SetCursor"}), cursor) << k.line;
  }
  h.tree->TopNode = nullptr;  // no cache: from line 0, the cursor by the smaller distance
  h.ws.ClearLog();
  EXPECT_EQ(Label(h.tree->NodeAtLine(1100)), "n1100");
  EXPECT_EQ(h.ws.LogOf({"LoadCursor"}).size(), 1u);
}

TEST(VisibleLinesTest, ToggleExpandFarDownWalksFromLineZeroWithoutTheWaitCursor) {
  TreeHarness h;
  h.tree->InitRoots();
  for (int n = 0; n < 6000; ++n) h.tree->AddRoot(Item(Numbered(n).c_str()));
  h.tree->AddRoot(Group("G", {Item("x")}, {.Expanded = 0}));
  h.tree->Layout();
  h.Show();
  h.tree->EvVScroll(SB_THUMBPOSITION, 5000);
  h.ws.ClearLog();
  h.tree->ToggleExpand(h.Node("G"));
  EXPECT_EQ(h.tree->TopNode, h.Node("n5000"));
  EXPECT_TRUE(h.ws.LogOf({"LoadCursor", "SetCursor"}).empty());
}

// Lines past what a 16-bit number counts all carry the last number.
TEST(VisibleLinesTest, CountsAndNumbersSaturateInHugeTrees) {
  // Two groups and their 40000 children make 40002 lines, more than an int16_t holds; without
  // saturation the count would wrap to a negative number.
  TreeHarness h;
  h.tree->InitRoots();
  for (int g = 0; g < 2; ++g) {
    auto* group = Group("G", {});
    for (int n = 0; n < 20000; ++n) group->AddChild(Item("x"));
    h.tree->AddRoot(group);
  }
  h.tree->Layout();
  EXPECT_EQ(h.tree->LineCount, 32767);
  EXPECT_EQ(h.tree->Roots.Last()->Children.Last()->LineIndex, 32767);
  EXPECT_EQ(h.tree->Roots.Last()->LineIndex, 20001);
}
