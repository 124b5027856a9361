/*
 * Checks the pixel rectangles a tree reports for a node's box, button, label and whole line.
 * DepthOneNode builds a small tree and fixes the node's line and the top line by hand; RectsOf
 * then gathers all four rectangles so that one comparison covers them. Across, the parts follow
 * each other from x0 = 25 * depth - LeftOffset, with 3 pixels before each; down, they are centred
 * on the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optiontree/line_geometry.h"
#include "tests/unit/optiontree/tree_harness.h"

namespace {

struct Rects {
  TRect box, button, text, line;
  friend bool operator==(const Rects&, const Rects&) = default;
};

// Has to stay in the namespace of Rects: googletest finds it by argument-dependent lookup and
// would otherwise print a failed comparison as raw bytes.
void PrintTo(const Rects& r, std::ostream* os) {
  *os << "box " << ::testing::PrintToString(r.box) << " button "
      << ::testing::PrintToString(r.button) << " text " << ::testing::PrintToString(r.text)
      << " line " << ::testing::PrintToString(r.line);
}

Rects RectsOf(const TOptTree& tree, const TOptNode* node) {
  Rects r;
  tree.BoxRect(node, r.box);
  tree.ButtonRect(node, r.button);
  tree.TextRect(node, r.text);
  tree.LineRect(node, r.line);
  return r;
}

// A node of depth 1 on line 5 under a root on line 0.
struct DepthOneNode {
  DepthOneNode(const char* label, int16_t kind, bool withChild, int16_t leafMarkers = 1)
      : h(leafMarkers) {
    // With a child, the kind is given to the child, because a group takes its own kind from its
    // children.
    node = withChild
               ? static_cast<TOptNode*>(Group(label, {Item("x", {.Kind = kind})}, {.Expanded = 0}))
               : Item(label, {.Kind = kind});
    h.Build({Group("root", {node})});
    // Set directly, so that the line's top is (5 - 3) * 18 = 36 without filler nodes above it.
    node->LineIndex = 5;
    h.tree->TopLine = 3;
  }
  TreeHarness h;
  TOptNode* node;
};

}  // namespace

TEST(NodeGeometryTest, DepthOneGroupBelowTheTopLine) {
  // From x0 = 25 the box spans 28 to 41, the button 44 to 54 and the label 57 to 57 + 40 = 97. The
  // line's middle is 45, so the parts start at 45 - 6, 45 - 5 and 45 - 8.
  DepthOneNode n("ABCDE", KindActive, true);  // 5 cells of 8 x 16: a 40 x 16 label
  ASSERT_EQ(n.h.tree->LineHeight, 18);
  EXPECT_EQ(RectsOf(*n.h.tree, n.node),
            (Rects{{28, 39, 41, 52}, {44, 40, 54, 50}, {57, 37, 97, 53}, {25, 36, 97, 54}}));
  EXPECT_EQ(n.h.tree->RightEdge(n.node), 97);
  // Scrolling moves all four rectangles left by 10, but RightEdge stays at 97: it measures the
  // unscrolled content.
  n.h.tree->LeftOffset = 10;
  EXPECT_EQ(RectsOf(*n.h.tree, n.node),
            (Rects{{18, 39, 31, 52}, {34, 40, 44, 50}, {47, 37, 87, 53}, {15, 36, 87, 54}}));
  EXPECT_EQ(n.h.tree->RightEdge(n.node), 97);
}

// x0 = 25 and the line's middle is y = 45 throughout.
TEST(NodeGeometryTest, MissingPartsAreEmptyAndMoveTheLabelLeft) {
  struct Case {
    std::string name;
    int16_t kind;
    bool withChild;
    int16_t leafMarkers;
    const char* label;
    Rects expected;
  };
  // A missing part has no width or height but keeps its 3-pixel gap. Without box and button the
  // label therefore starts at 25 + 3 + 3 + 3 = 34 instead of 57.
  for (const Case& k : std::vector<Case>{
           {"no box, no button",
            KindNoBox,
            false,
            0,
            "AB",
            {{28, 45, 28, 45}, {31, 45, 31, 45}, {34, 37, 50, 53}, {25, 36, 50, 54}}},
           {"no box, with children",
            KindNoBox,
            true,
            0,
            "AB",
            {{28, 45, 28, 45}, {31, 40, 41, 50}, {44, 37, 60, 53}, {25, 36, 60, 54}}},
           {"box, leaf marker column",
            KindActive,
            false,
            1,
            "AB",
            {{28, 39, 41, 52}, {44, 40, 54, 50}, {57, 37, 73, 53}, {25, 36, 73, 54}}},
           {"box, no leaf marker",
            KindGreyed,
            false,
            0,
            "AB",
            {{28, 39, 41, 52}, {44, 45, 44, 45}, {47, 37, 63, 53}, {25, 36, 63, 54}}},
           {"empty label",
            KindActive,
            true,
            1,
            "",
            {{28, 39, 41, 52}, {44, 40, 54, 50}, {57, 37, 57, 53}, {25, 36, 57, 54}}}}) {
    DepthOneNode n(k.label, k.kind, k.withChild, k.leafMarkers);
    EXPECT_EQ(RectsOf(*n.h.tree, n.node), k.expected) << k.name;
  }
}

TEST(NodeGeometryTest, LinesAboveTheViewHaveNegativeTops) {
  DepthOneNode n("ABCDE", KindActive, true);
  // The line's top is (5 - 7) * 18 = -36. The button is centred on the box's middle, and integer
  // division rounds that towards zero, so its top is -26 - 5 = -31, not -32.
  n.h.tree->TopLine = 7;  // two lines above the view
  TRect line;
  n.h.tree->LineRect(n.node, line);
  EXPECT_EQ(line, (TRect{25, -36, 97, -18}));
  TRect box;
  n.h.tree->BoxRect(n.node, box);
  EXPECT_EQ(box, (TRect{28, -33, 41, -20}));  // (-33 + -20) / 2 truncates to -26
  TRect button;
  n.h.tree->ButtonRect(n.node, button);
  EXPECT_EQ(button, (TRect{44, -31, 54, -21}));
}

// Measuring goes through the tree's font on a screen context.
TEST(NodeGeometryTest, LabelsAreMeasuredWithTheTreesFont) {
  RecordingWindowSystem ws;
  // Four cells of 6 pixels make the label 24 wide, from 32 to 56. Its height of 10 is centred in
  // an 18-pixel line: 9 - 5 = 4.
  ws.SetFontCell(6, 10);
  WindowSystemScope scope(ws);
  TOptTree tree(nullptr, 1, 1);
  auto* node = Item("ABCD");
  tree.InitRoots();
  tree.AddRoot(node);
  tree.Layout();
  TRect text;
  tree.TextRect(node, text);
  EXPECT_EQ(text, (TRect{32, 4, 56, 14}));
  tree.Clear();
}

TEST(NodeGeometryTest, ExtremeValuesStayInRange) {
  // Depth 2000 puts the label 50000 pixels right: the 16-bit edge saturates.
  TreeHarness h;
  TOptNode* deepest = Item("deep");
  TOptNode* top = deepest;
  for (int d = 0; d < 2000; ++d) top = Group("g", {top});
  h.Build({top});
  EXPECT_EQ(deepest->Depth(), 2000);
  EXPECT_EQ(h.tree->RightEdge(deepest), 32767);
  EXPECT_EQ(h.tree->MaxWidth, 32767);

  // Lines 65535 apart at the largest line height do not wrap.
  const LinePlacement far{0, 32767, -32768, 32767, 0, true, true};
  // The top is 65535 * 32767 = 2147385345, which still fits a 32-bit int, as does the line's
  // bottom 32767 pixels further down.
  const LineRects r = line_geometry::Layout(far, {8, 16});
  EXPECT_EQ(r.Line.top, 65535 * 32767);
  EXPECT_EQ(r.Box.top, 65535 * 32767 + 32767 / 2 - 6);
}
