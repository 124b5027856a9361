// The option tree on a real window, driven by real Qt mouse input: it
// replaces its placeholder, selects, toggles and expands where it is
// clicked, repaints only what changed, and scrolls by moving its pixels.

#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "optiontree/node_fields.h"
#include "optiontree/opt_tree.h"
#include "platform/control_styles.h"
#include "platform/geometry.h"
#include "platform/qt/windows/scroll_bar_parts.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/test_output.h"
#include "tests/support/node_lookup.h"

namespace {

// Drives an option tree in a real dialog with Qt mouse input and judges the outcome both by the
// tree's own state and by the pixels on screen. A test hands its nodes to Show, which lays them
// out, puts the tree in the placeholder's place and brings the dialog up; Click and Shown work on
// the window made there. Repaint tests flood the client area through Mark, act, and let
// ExpectRepaintedExactly find which pixels lost the marker. Places to click are looked up by label
// from the tree's own rectangles.
constexpr int PlaceholderId = 101;
constexpr int TreeId = 7;
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Cyan = RGB(0, 255, 255);
// A pixel still of this colour counts as not repainted, so nothing the tree paints may use it.
const QColor Marker(255, 0, 255);

class ObservedTree : public TOptTree {
 public:
  using TOptTree::TOptTree;
  // Keeps the nodes in the order they are reported, so a test can compare the whole sequence and
  // notice an extra notification as well as a missing one.
  void SelectionChanged(TOptNode* node) override { Selections.push_back(node); }
  std::vector<TOptNode*> Selections;
};

// Every kind of line, all within the view: groups expanded and collapsed,
// active and greyed boxes unchecked, checked and mixed, a line without a box,
// leaf markers, an ampersand in a label.
std::vector<TOptNode*> EveryKindOfLine() {
  // Tests find lines by label, so each label occurs once. Options starts collapsed with two hidden
  // children, and the expansion test counts on exactly those two.
  return {
      NewGroup("Colours", {NewItem("Red", {.Checked = 1, .Exclusive = 1}),
                           NewItem("Green", {.Exclusive = 1}), NewItem("Blue", {.Exclusive = 1})}),
      NewGroup("Options", {NewItem("Fast", {.Checked = 1}), NewItem("Safe", {.Checked = 1})},
               {.Expanded = 0}),
      NewItem("Greyed off", {.Kind = KindGreyed}),
      NewItem("Greyed on", {.Checked = 1, .Kind = KindGreyed}),
      NewGroup("Grey mixed",
               {NewItem("Grey one", {.Checked = 1, .Kind = KindGreyed}),
                NewItem("Grey two", {.Kind = KindGreyed})},
               {.Expanded = 0}),
      NewItem("No box", {.Kind = KindNoBox}),
      NewItem("Last & least")};
}

// More lines than the view holds.
std::vector<TOptNode*> ManyItems() {
  // Fifteen roots without children give fifteen lines. The scrolling test asserts that they are
  // taller than the client area, so a shorter list has to keep that true.
  static const char* const labels[] = {"Item 1",  "Item 2",  "Item 3",  "Item 4",  "Item 5",
                                       "Item 6",  "Item 7",  "Item 8",  "Item 9",  "Item 10",
                                       "Item 11", "Item 12", "Item 13", "Item 14", "Item 15"};
  std::vector<TOptNode*> items;
  for (const char* label : labels) items.push_back(NewItem(label));
  return items;
}

// The row pictures of a 10 x 10 button: B black, C cyan, '.' the line background.
std::vector<std::string> ButtonPicture(const QImage& pixels, const TRect& button) {
  std::vector<std::string> rows;
  // Right and bottom are exclusive: a button from 20 to 30 gives ten characters, the width of the
  // expected pictures.
  for (int y = button.top; y < button.bottom; ++y) {
    std::string row;
    for (int x = button.left; x < button.right; ++x) {
      const COLORREF pixel = PixelAt(pixels, x, y);
      // Any other colour becomes '?', which no expected picture contains, so a stray colour fails
      // the comparison and can be seen in the printed rows.
      row += pixel == Black ? 'B' : pixel == Cyan ? 'C' : pixel == White ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// A plus: a cyan cross two pixels thick inside a black outline one pixel wide.
const std::vector<std::string> CollapsedPicture = {
    "...BBBB...", "...BCCB...", "...BCCB...", "BBBBCCBBBB", "BCCCCCCCCB",
    "BCCCCCCCCB", "BBBBCCBBBB", "...BCCB...", "...BCCB...", "...BBBB..."};
// Only the horizontal bar of the plus, in the same rows 3 to 6. The rows above and below must be
// background again, so remains of the plus after an expansion fail the comparison.
const std::vector<std::string> ExpandedPicture = {
    "..........", "..........", "..........", "BBBBBBBBBB", "BCCCCCCCCB",
    "BCCCCCCCCB", "BBBBBBBBBB", "..........", "..........", ".........."};
// A leaf has nothing to expand and shows a 4 x 4 square in the middle of the button's area.
const std::vector<std::string> LeafPicture = {
    "..........", "..........", "..........", "...BBBB...", "...BCCB...",
    "...BCCB...", "...BBBB...", "..........", "..........", ".........."};

// Each test starts with a dialog, a static placeholder in it and a tree without nodes; the tree
// goes over the placeholder only when the test calls Show.
class OptTreeGuiTest : public GuiFixture {
 protected:
  void SetUp() override {
    dialog.PaintColor = System.GetSysColor(COLOR_BTNFACE);
    dialog.Create();
    // The placeholder as the test dialogs' template has it: 135 x 107 dialog units at (10, 10).
    CREATESTRUCT cs;
    cs.ClassName = "STATIC";
    cs.Title = "pos and size of the option tree control";
    cs.Style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER;
    // Pixels are twice the dialog units here: 10 becomes 20, 135 becomes 270 and 107 becomes 214.
    // The first test expects the tree at exactly this geometry.
    cs.X = 20;
    cs.Y = 20;
    cs.W = 270;
    cs.H = 214;
    cs.Parent = dialog.HWindow;
    cs.Id = PlaceholderId;
    placeholder = System.CreateWindowEx(cs, nullptr);
    tree = new ObservedTree(&dialog, 1, 1);
  }

  // GoogleTest calls this before it destroys the fixture, so the dialog member, and with it the
  // tree, still exists.
  void TearDown() override { tree->Clear(); }

  // The nodes are added and laid out before CreateOver makes the window. UpdateWindow comes last
  // to get the first painting done; a late first paint would cover the marker and count as a
  // repaint.
  void Show(const std::vector<TOptNode*>& roots) {
    tree->InitRoots();
    for (TOptNode* root : roots) tree->AddRoot(root);
    tree->Layout();
    tree->CreateOver(TreeId, PlaceholderId);
    ShowOnScreen(dialog.HWindow);
    tree->UpdateWindow();
  }

  TOptNode* Node(const std::string& label) const { return FindNode(*tree, label); }
  // These helpers ask the tree anew on each call. A rectangle kept in a variable does not follow
  // later scrolling or expanding.
  TRect Text(const std::string& label) const { return PartRect(*tree, &TOptTree::TextRect, label); }
  TRect Box(const std::string& label) const { return PartRect(*tree, &TOptTree::BoxRect, label); }
  TRect Button(const std::string& label) const {
    return PartRect(*tree, &TOptTree::ButtonRect, label);
  }
  TRect Line(const std::string& label) const { return PartRect(*tree, &TOptTree::LineRect, label); }

  void Click(TPoint at) { MouseClick(Client(tree->HWindow), {at.x, at.y}); }
  // What Qt shows of the control's client area.
  QImage Shown() const { return Client(tree->HWindow)->grab().toImage(); }
  void Mark() const { MarkClientPixels(System, tree->HWindow, Marker); }

  // The pixels that the last paints covered are exactly those of the areas.
  void ExpectRepaintedExactly(const std::vector<TRect>& areas) const {
    const QImage pixels = Pixels(tree->HWindow);
    int wrong = 0;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) {
        bool inside = false;
        for (const TRect& area : areas) inside = inside || area.Contains({x, y});
        const bool repainted = pixels.pixelColor(x, y) != Marker;
        // The count rises for every wrong pixel, but only the first five are printed. A line of
        // 200 x 16 pixels left unpainted gives five messages and a final count of 3200.
        if (inside != repainted && ++wrong <= 5)
          ADD_FAILURE() << "(" << x << ", " << y << ") "
                        << (repainted ? "repainted" : "not repainted");
      }
    EXPECT_EQ(wrong, 0);
  }

  RecordingWindow dialog{nullptr, WS_POPUP | WS_VISIBLE, {40, 40, 400, 320}};
  HWND placeholder = nullptr;
  ObservedTree* tree = nullptr;  // a child object of the dialog, deleted with it
};

TEST_F(OptTreeGuiTest, TheTreeTakesThePlaceholdersPlaceAndShowsItsBars) {
  Show(EveryKindOfLine());
  EXPECT_FALSE(System.IsWindow(placeholder));
  // The tree has its own id, so the placeholder's id must no longer find a control.
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, PlaceholderId), nullptr);
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, TreeId), tree->HWindow);
  EXPECT_EQ(Widget(tree->HWindow)->geometry(), QRect(20, 20, 270, 214));
  QScrollBar* vertical = ScrollBarWidget(System, tree->HWindow, SB_VERT);
  QScrollBar* horizontal = ScrollBarWidget(System, tree->HWindow, SB_HORZ);
  EXPECT_TRUE(vertical->isVisible());
  // The ranges are compared with the tree's own totals instead of fixed numbers, so the check
  // survives a change to the node list.
  EXPECT_EQ(vertical->maximum(), tree->LineCount);
  EXPECT_EQ(horizontal->maximum(), tree->MaxWidth);
}

TEST_F(OptTreeGuiTest, AClickOnALabelSelectsItAndRepaintsTheTwoLines) {
  Show(EveryKindOfLine());
  Click(Centre(Text("Red")));
  // Marking waits until Red is selected. The second click must then repaint two lines: Blue to
  // invert its label and Red to take the inversion back.
  Mark();
  Click(Centre(Text("Blue")));

  EXPECT_EQ(tree->Selections, (std::vector<TOptNode*>{Node("Red"), Node("Blue")}));
  ExpectRepaintedExactly({Line("Red"), Line("Blue")});
  const QImage shown = Shown();
  // The corner of a text rectangle shows the label's background, not a letter: black while the
  // label is inverted, white otherwise.
  EXPECT_EQ(PixelAt(shown, Text("Blue").left, Text("Blue").top), Black) << "inverted label";
  EXPECT_EQ(PixelAt(shown, Text("Red").left, Text("Red").top), White);
  EXPECT_EQ(System.GetFocus(), tree->HWindow);
}

TEST_F(OptTreeGuiTest, AClickOnAnActiveBoxTogglesItAndTheWindowShowsTheNewBoxes) {
  Show(EveryKindOfLine());
  const TRect green = Box("Green");
  const TRect red = Box("Red");
  // On a diagonal of the box, inside its outline.
  auto cross = [](const TRect& box) { return TPoint{box.left + 3, box.top + 3}; };
  // The box has to be empty before the click, or a black pixel afterwards would prove nothing.
  ASSERT_EQ(PixelAt(Shown(), cross(green).x, cross(green).y), White);

  // Red starts checked and is exclusive like its siblings, so checking Green must clear it, in the
  // state and on the screen.
  Click(Centre(green));
  EXPECT_EQ(Node("Green")->CheckState, StateChecked);
  EXPECT_EQ(Node("Red")->CheckState, StateUnchecked) << "exclusive siblings";
  const QImage shown = Shown();
  EXPECT_EQ(PixelAt(shown, cross(green).x, cross(green).y), Black);
  EXPECT_EQ(PixelAt(shown, cross(red).x, cross(red).y), White);

  // The second press of a double click is no click for the control: one toggle.
  const TRect blue = Box("Blue");
  MouseDoubleClick(Client(tree->HWindow), {Centre(blue).x, Centre(blue).y});
  // Blue starts unchecked: one toggle leaves it checked, while a second would have cleared it
  // again.
  EXPECT_EQ(Node("Blue")->CheckState, StateChecked);
  EXPECT_EQ(PixelAt(Shown(), cross(blue).x, cross(blue).y), Black);
}

TEST_F(OptTreeGuiTest, AClickOnAPlusExpandsTheBranchAndTheBarsTakeTheNewRanges) {
  Show(EveryKindOfLine());
  const int before = tree->LineCount;
  EXPECT_EQ(ButtonPicture(Shown(), Button("Options")), CollapsedPicture);

  Click(Centre(Button("Options")));
  EXPECT_EQ(tree->LineCount, before + 2);
  EXPECT_EQ(ButtonPicture(Shown(), Button("Options")), ExpandedPicture);
  EXPECT_EQ(ScrollBarWidget(System, tree->HWindow, SB_VERT)->maximum(), tree->LineCount);
  EXPECT_EQ(ScrollBarWidget(System, tree->HWindow, SB_HORZ)->maximum(), tree->MaxWidth);
  // The label's offset within its line stands on both sides, so this holds exactly when the line
  // of Fast begins where the line of Options ends.
  EXPECT_EQ(Text("Fast").top, Line("Options").bottom + (Text("Fast").top - Line("Fast").top));
}

TEST_F(OptTreeGuiTest, ClicksOnNothingOnlyTakeTheFocus) {
  Show(EveryKindOfLine());
  const TRect greenBox = Box("Green");
  // Small offsets such as right + 1 and left - 2 also pin down where the active areas end.
  const struct {
    const char* Name;
    TPoint At;
  } cases[] = {
      {"greyed box", Centre(Box("Greyed off"))},
      {"gap after the box", {greenBox.right + 1, Centre(greenBox).y}},
      {"leaf marker", Centre(Button("Green"))},
      {"right of the label", {Text("Green").right + 4, Centre(Text("Green")).y}},
      {"indent", {Box("Red").left - 2, Centre(Box("Red")).y}},
  };
  for (const auto& c : cases) {
    // The focus goes back to the dialog before each case. Otherwise the tree would still hold it
    // from the case before, and the focus check would pass without a click.
    System.SetFocus(dialog.HWindow);
    Mark();
    Click(c.At);
    // Selections is not emptied between cases, so after a wrong selection the later cases fail
    // too; the first name reported is the one to look at.
    EXPECT_TRUE(tree->Selections.empty()) << c.Name;
    EXPECT_EQ(System.GetFocus(), tree->HWindow) << c.Name;
    ExpectRepaintedExactly({});
  }
  EXPECT_EQ(Node("Greyed off")->CheckState, StateUnchecked);
}

TEST_F(OptTreeGuiTest, AClickBelowTheLastLineOnlyTakesTheFocus) {
  Show({NewItem("Only"), NewItem("Two", {.Checked = 1})});
  System.SetFocus(dialog.HWindow);
  Mark();
  // The point has the label's x and lies five pixels below the last line, so only its height makes
  // it a miss.
  Click({Centre(Text("Two")).x, Line("Two").bottom + 5});
  EXPECT_TRUE(tree->Selections.empty());
  EXPECT_EQ(System.GetFocus(), tree->HWindow);
  ExpectRepaintedExactly({});
}

TEST_F(OptTreeGuiTest, TheDownArrowScrollsOneLineAndOnlyTheNewStripIsRepainted) {
  Show(ManyItems());
  // With all lines in view there would be nothing to scroll.
  ASSERT_GT(tree->LineCount * tree->LineHeight, tree->GetClientRect().Height());
  QScrollBar* bar = ScrollBarWidget(System, tree->HWindow, SB_VERT);
  Mark();
  MouseClick(bar, ScrollBarPartRect(*bar, QStyle::SC_ScrollBarAddLine).center());

  EXPECT_EQ(tree->TopLine, 1);
  EXPECT_EQ(bar->value(), 1);
  const TRect client = tree->GetClientRect();
  // Moved pixels carry the marker with them and so count as not repainted; only the uncovered
  // strip at the bottom is painted. With a line height of 16 and a client height of 200, that is
  // rows 184 to 199.
  ExpectRepaintedExactly(
      {{client.left, client.bottom - tree->LineHeight, client.right, client.bottom}});
}

// Scrolled sideways, the user clicks a box where it is shown, and the click
// toggles it: the box is drawn where the control hits it.
TEST_F(OptTreeGuiTest, ScrolledSidewaysABoxIsHitWhereItIsShown) {
  const std::string wide = "Wide Wide Wide Wide Wide Wide Wide";
  // Two levels of indent and a long label make the line wider than the view; the assertion on the
  // bar's maximum confirms it.
  Show({NewGroup("Outer", {NewGroup("Inner", {NewItem(wide.c_str())})})});
  QScrollBar* bar = ScrollBarWidget(System, tree->HWindow, SB_HORZ);
  ASSERT_GT(bar->maximum(), 0);
  MouseClick(bar, ScrollBarPartRect(*bar, QStyle::SC_ScrollBarAddLine).center());
  // Without a real offset the test would only repeat the unscrolled case.
  ASSERT_GT(tree->LeftOffset, 0);

  // The box's left edge as shown: the first black pixel of its line's middle row.
  const TRect line = Line(wide);
  const int middle = Centre(line).y;
  const QImage shown = Shown();
  // A scrolled line can begin left of the view, where the picture has no pixels, so the search
  // starts at 0 at the earliest.
  int left = std::max(line.left, 0);
  while (left < line.right && PixelAt(shown, left, middle) != Black) ++left;
  ASSERT_LT(left, line.right) << "no box shown";
  // The place comes from the picture and not from Box(), so a box drawn at an offset that the hit
  // test does not share would be missed.
  Click({left + 6, middle});
  EXPECT_EQ(Node(wide)->CheckState, StateChecked);
}

TEST_F(OptTreeGuiTest, AScreenshotShowsEveryKindOfLine) {
  Show(EveryKindOfLine());
  // A selected line puts an inverted label into the screenshot as well.
  Click(Centre(Text("Green")));
  const QImage shown = Shown();
  EXPECT_EQ(ButtonPicture(shown, Button("Options")), CollapsedPicture);
  EXPECT_EQ(ButtonPicture(shown, Button("Colours")), ExpandedPicture);
  EXPECT_EQ(ButtonPicture(shown, Button("Greyed off")), LeafPicture);
  EXPECT_LE(Line("Last & least").bottom, tree->GetClientRect().bottom) << "every line in view";

  const std::string path = TestOutputPath("option_tree_every_line.png").toStdString();
  ASSERT_FALSE(path.empty());
  // The saved picture is for looking at; the test checks only that saving succeeded.
  EXPECT_TRUE(System.SaveScreenshot(dialog.HWindow, path)) << path;
}

}  // namespace
