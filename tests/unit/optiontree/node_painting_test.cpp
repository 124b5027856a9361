#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/memory_surface.h"
#include "tests/unit/optiontree/tree_harness.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Cyan = RGB(0, 255, 255);
constexpr COLORREF Sentinel = RGB(1, 2, 3);

const std::vector<std::pair<COLORREF, char>> Legend{
    {White, '.'}, {Black, 'B'}, {Grey, 'g'}, {Cyan, 'C'}, {Sentinel, 's'}};

using Picture = std::vector<std::string>;

// Paints one node's line on a fresh surface and returns the picture of a part.
struct PaintedLine {
  PaintedLine(TOptNode* node, int16_t leafMarkers = 1)
      : h(leafMarkers), surface(200, 40, Sentinel) {
    h.Build({node});
    TDC dc(&surface);
    h.tree->PaintNode(dc, node);
    subject = node;
  }
  Picture Of(NodePart part) const {
    return surface.Picture(PartRect(*h.tree, part, subject), Legend);
  }
  TreeHarness h;
  MemorySurface surface;
  TOptNode* subject;
};

}  // namespace

TEST(NodePaintingTest, ButtonPicturesRowForRow) {
  struct Case {
    std::string name;
    TOptNode* node;
    Picture expected;
  };
  for (const Case& k : std::vector<Case>{
           {"collapsed",
            Group("G", {Item("a")}, {.Expanded = 0}),
            {"...BBBB...", "...BCCB...", "...BCCB...", "BBBBCCBBBB", "BCCCCCCCCB", "BCCCCCCCCB",
             "BBBBCCBBBB", "...BCCB...", "...BCCB...", "...BBBB..."}},
           {"expanded",
            Group("G", {Item("a")}),
            {"..........", "..........", "..........", "BBBBBBBBBB", "BCCCCCCCCB", "BCCCCCCCCB",
             "BBBBBBBBBB", "..........", "..........", ".........."}},
           {"leaf marker",
            Item("a"),
            {"..........", "..........", "..........", "...BBBB...", "...BCCB...", "...BCCB...",
             "...BBBB...", "..........", "..........", ".........."}}}) {
    PaintedLine line(k.node);
    EXPECT_EQ(line.Of(&TOptTree::ButtonRect), k.expected) << k.name;
  }
}

TEST(NodePaintingTest, CheckedActiveBoxIsABlackSquareWithABlackCross) {
  PaintedLine line(Item("a", {.Checked = 1}));
  EXPECT_EQ(
      line.Of(&TOptTree::BoxRect),
      (Picture{"BBBBBBBBBBBBB", "BB.........BB", "B.B.......B.B", "B..B.....B..B", "B...B...B...B",
               "B....B.B....B", "B.....B.....B", "B....B.B....B", "B...B...B...B", "B..B.....B..B",
               "B.B.......B.B", "BB.........BB", "BBBBBBBBBBBBB"}));
}

// Sampled pixels of the box, as offsets into it: corner, edge, centre, a
// point on the diagonal and one off it.
TEST(NodePaintingTest, BoxLooksPerKindAndState) {
  struct Case {
    std::string name;
    int16_t kind, state;
    std::string corner_edge_centre_diagonal_inside;
  };
  for (const Case& k : std::vector<Case>{{"active unchecked", KindActive, StateUnchecked, "BB..."},
                                         {"active checked", KindActive, StateChecked, "BBBB."},
                                         {"active mixed", KindActive, StateMixed, "BBggg"},
                                         {"greyed unchecked", KindGreyed, StateUnchecked, "gg..."},
                                         {"greyed checked", KindGreyed, StateChecked, "gggg."},
                                         {"greyed mixed", KindGreyed, StateMixed, "ggggg"}}) {
    TOptNode* node = Item("a", {.Kind = k.kind});
    node->CheckState = k.state;
    PaintedLine line(node);
    const TRect box{3, 3, 16, 16};
    std::string samples;
    for (const TPoint p : {TPoint{0, 0}, TPoint{6, 12}, TPoint{6, 6}, TPoint{2, 2}, TPoint{5, 2}})
      samples += line.surface.Picture(
          {box.left + p.x, box.top + p.y, box.left + p.x + 1, box.top + p.y + 1}, Legend)[0];
    EXPECT_EQ(samples, k.corner_edge_centre_diagonal_inside) << k.name;
  }
}

// Without box, button or label a line is only its 9-pixel background.
TEST(NodePaintingTest, BoxlessNodeShowsNoBoxInAnyState) {
  for (int16_t state : {StateUnchecked, StateChecked, StateMixed}) {
    TOptNode* node = Item("", {.Kind = KindNoBox});
    node->CheckState = state;
    PaintedLine line(node, 0);
    EXPECT_EQ(line.surface.Picture({0, 0, 12, 18}, Legend), Picture(18, ".........sss")) << state;
  }
}

// Selected: window colour on a window-text rectangle of exactly the label's
// extent; the cell's last column shows the rectangle.
TEST(NodePaintingTest, SelectedLabelIsInvertedOverExactlyItsExtent) {
  TreeHarness h;
  h.ws.SetSysColor(COLOR_WINDOW, RGB(255, 255, 224));
  h.ws.SetSysColor(COLOR_WINDOWTEXT, RGB(0, 0, 128));
  TOptNode* node = Item("AB");
  h.Build({node});
  h.tree->Selected = node;
  MemorySurface surface(100, 30, Sentinel);
  TDC dc(&surface);
  h.tree->PaintNode(dc, node);
  TRect text;
  h.tree->TextRect(node, text);
  ASSERT_EQ(text, (TRect{32, 1, 48, 17}));
  const std::vector<std::pair<COLORREF, char>> legend{
      {RGB(255, 255, 224), 'w'}, {RGB(0, 0, 128), 't'}, {Sentinel, 's'}};
  EXPECT_EQ(surface.Picture({31, 0, 49, 2}, legend),
            (Picture{"wwwwwwwwwwwwwwwwws", "wwwwwwwwtwwwwwwwts"}));
  EXPECT_EQ(surface.Picture({31, 16, 49, 18}, legend),
            (Picture{"wwwwwwwwtwwwwwwwts", "wwwwwwwwwwwwwwwwws"}));

  h.tree->Selected = nullptr;
  h.tree->PaintNode(dc, node);
  EXPECT_EQ(surface.Picture({31, 1, 49, 2}, legend), (Picture{"wtttttttwtttttttws"}));
}

// Unchecking repaints only the node's line, without erasing: the line's own
// background fill must remove the cross, and nothing else is touched.
TEST(NodePaintingTest, RepaintingOneLineWithoutEraseRemovesTheCross) {
  TreeHarness h;
  h.Build({Item("A", {.Checked = 1}), Item("B")});
  h.Show();
  MemorySurface& screen = h.ws.Screen(h.tree->HWindow);
  TRect box;
  h.tree->BoxRect(h.Node("A"), box);
  ASSERT_EQ(screen.Picture({box.left + 6, box.top + 6, box.left + 7, box.top + 7}, Legend)[0], "B");
  screen.SetPixel(150, 30, Sentinel);  // on line B, right of its label
  screen.SetPixel(150, 5, Sentinel);   // on line A, right of its label

  h.tree->ToggleCheck(h.Node("A"));
  ASSERT_EQ(h.ws.LogOf({"InvalidateRect"}),
            (std::vector<std::string>{"InvalidateRect(tree, 0,0,40,18, erase=0)"}));
  EXPECT_EQ(screen.Picture({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, Legend),
            Picture(11, std::string(11, '.')));
  EXPECT_EQ(screen.Pixel(150, 30), Sentinel);
  EXPECT_EQ(screen.Pixel(150, 5), Sentinel);  // invalid, but not part of the line's fill
}

// Five lines in a 50-pixel window: only the two whole lines that fit are
// drawn, and nothing below the last node of a short tree.
TEST(NodePaintingTest, PaintDrawsTheLinesThatFitFromTheTopLine) {
  struct Case {
    int lines;
    int height;
    int16_t top;
    std::vector<bool> drawn;  // whether the line at y = 18 k + 9 was drawn
  };
  for (const Case& k : std::vector<Case>{{5, 50, 0, {true, true, false, false}},
                                         {2, 200, 0, {true, true, false, false}},
                                         {5, 200, 3, {true, true, false, false}},
                                         {0, 200, 0, {false, false, false, false}}}) {
    TreeHarness h;
    h.tree->InitRoots();
    for (int n = 0; n < k.lines; ++n) h.tree->AddRoot(Item("abc"));
    h.tree->Layout();
    h.tree->Attr.H = k.height;
    h.tree->TopLine = k.top;
    h.tree->TopNode = h.tree->NodeAtLine(k.top);  // as a scroll leaves it
    MemorySurface surface(100, 100, Sentinel);
    TDC dc(&surface);
    TRect all{0, 0, 100, 100};
    h.tree->Paint(dc, false, all);
    std::vector<bool> drawn;
    drawn.reserve(4);
    for (int line = 0; line < 4; ++line)
      drawn.push_back(surface.Pixel(1, 18 * line + 9) != Sentinel);
    EXPECT_EQ(drawn, k.drawn) << k.lines << " lines, height " << k.height << ", top " << k.top;
  }
}

// Pens and brushes are put back: a context handed to PaintNode draws with
// its own pen and brush afterwards.
TEST(NodePaintingTest, PaintNodeLeavesTheContextAsItFoundIt) {
  TreeHarness h;
  TOptNode* node = Group("G", {Item("a", {.Checked = 1})}, {.Expanded = 0});
  h.Build({node});
  MemorySurface surface(100, 40, Sentinel);
  TDC dc(&surface);
  dc.SelectObject(TPen(RGB(9, 9, 9)));
  dc.SelectObject(TBrush(RGB(7, 7, 7)));
  const int mode = dc.SetBkMode(OPAQUE);
  const COLORREF text = dc.SetTextColor(RGB(5, 5, 5));
  h.tree->PaintNode(dc, node);
  EXPECT_EQ(dc.SetBkMode(mode), OPAQUE);
  EXPECT_EQ(dc.SetTextColor(text), RGB(5, 5, 5));
  dc.Rectangle({60, 20, 63, 23});
  EXPECT_EQ(surface.Pixel(60, 20), RGB(9, 9, 9));
  EXPECT_EQ(surface.Pixel(61, 21), RGB(7, 7, 7));
}

// A mixed box is grey inside its whole outline, up to the first row and
// column as well as the last.
TEST(NodePaintingTest, MixedBoxIsGreyRightUpToItsOutline) {
  struct Case {
    std::string name;
    int16_t kind;
    Picture expected;
  };
  const std::string inside(11, 'g');
  Picture active(13, "B" + inside + "B");
  active.front() = active.back() = std::string(13, 'B');
  for (const Case& k :
       std::vector<Case>{{"active", KindActive, active},
                         {"greyed", KindGreyed, Picture(13, std::string(13, 'g'))}}) {
    TOptNode* node = Item("a", {.Kind = k.kind});
    node->CheckState = StateMixed;
    PaintedLine line(node);
    EXPECT_EQ(line.Of(&TOptTree::BoxRect), k.expected) << k.name;
  }
}

// Scrolled sideways, box, button and label are drawn exactly where the tree
// reports them, which is where a click finds them: each part looks there as
// it looks unscrolled.
TEST(NodePaintingTest, ScrolledSidewaysEachPartIsDrawnWhereTheTreeReportsIt) {
  TreeHarness h;
  TOptNode* node = Item("AB", {.Checked = 1});
  h.Build({Group("G", {node})});
  h.tree->Selected = node;  // an inverted label shows where its rectangle lies
  const std::vector<std::pair<std::string, NodePart>> parts{{"box", &TOptTree::BoxRect},
                                                            {"button", &TOptTree::ButtonRect},
                                                            {"label", &TOptTree::TextRect}};
  const auto paintedParts = [&] {
    MemorySurface surface(200, 40, Sentinel);
    TDC dc(&surface);
    h.tree->PaintNode(dc, node);
    std::vector<Picture> pictures;
    pictures.reserve(parts.size());
    for (const auto& [name, part] : parts)
      pictures.push_back(surface.Picture(PartRect(*h.tree, part, node), Legend));
    return pictures;
  };
  const std::vector<Picture> unscrolled = paintedParts();
  h.tree->LeftOffset = 7;
  const std::vector<Picture> scrolled = paintedParts();
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(scrolled[i], unscrolled[i]) << parts[i].first;
}

// The system colours are read at every paint: after a change, the next paint
// shows the new window colour in the background and both label colours.
TEST(NodePaintingTest, EachPaintShowsTheSystemColoursOfTheMoment) {
  constexpr COLORREF Cream = RGB(255, 255, 224);
  constexpr COLORREF Navy = RGB(0, 0, 128);
  TreeHarness h;
  TOptNode* plain = Item("A");
  TOptNode* selected = Item("B");
  h.Build({plain, selected});
  h.tree->Selected = selected;
  MemorySurface surface(100, 40, Sentinel);
  TDC dc(&surface);
  const auto paint = [&] {
    for (const TOptNode* node : {plain, selected}) h.tree->PaintNode(dc, node);
  };
  paint();
  h.ws.SetSysColor(COLOR_WINDOW, Cream);
  h.ws.SetSysColor(COLOR_WINDOWTEXT, Navy);
  paint();

  const std::vector<std::pair<COLORREF, char>> legend{
      {Cream, 'w'}, {Navy, 't'}, {White, '.'}, {Black, 'B'}};
  const auto firstRow = [&](const TOptNode* node) {
    const TRect text = PartRect(*h.tree, &TOptTree::TextRect, node);
    return surface.Picture({text.left, text.top, text.right, text.top + 1}, legend)[0];
  };
  EXPECT_EQ(surface.Picture({0, 9, 1, 10}, legend)[0], "w") << "the line's background";
  EXPECT_EQ(firstRow(plain), "tttttttw");
  EXPECT_EQ(firstRow(selected), "wwwwwwwt");
}
