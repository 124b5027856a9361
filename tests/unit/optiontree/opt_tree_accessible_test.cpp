// The option tree as a screen reader reads it: one item per visible line,
// actions that take exactly the path of a click, and announcements beside
// the window operations, never among them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

namespace {

// G (expanded) { A active, B greyed and checked, N checked without a box },
// H (collapsed) { C }, E active: lines G A B N H E.
struct ReadableTree {
  explicit ReadableTree(int16_t invalidateChanged = 1) : h(1, invalidateChanged) {
    h.Build({Group("G", {Item("A"), Item("B", {.Checked = 1, .Kind = KindGreyed}),
                         Item("N", {.Checked = 1, .Kind = KindNoBox})}),
             Group("H", {Item("C", {.Checked = 1})}, {.Expanded = 0}), Item("E", {.Checked = 1})});
    h.Show();
  }
  AccessibleContent& Reader() { return *h.tree->GetAccessibleContent(); }
  int IndexOf(const std::string& label) {
    for (int i = 0; i < Reader().ItemCount(); ++i)
      if (Reader().Item(i).Name == label) return i;
    return -1;
  }
  // The log without what only a click has: its message and the point's classification.
  std::vector<std::string> ControlCalls() const {
    std::vector<std::string> calls;
    for (const std::string& entry : h.ws.Log())
      if (entry.rfind("SendMessage(", 0) != 0 && entry.rfind("GetClientRect(", 0) != 0)
        calls.push_back(entry);
    return calls;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    names.reserve(Reader().ItemCount());
    for (int i = 0; i < Reader().ItemCount(); ++i) names.push_back(Reader().Item(i).Name);
    return names;
  }
  TreeHarness h;
};

constexpr uint8_t Bits(std::initializer_list<AccessibleAction> actions) {
  uint8_t bits = 0;
  for (const AccessibleAction a : actions) bits |= ActionBit(a);
  return bits;
}

using enum AccessibleAction;

}  // namespace

TEST(OptTreeAccessibleTest, EachVisibleLineIsAnItemWithItsNodesPlaceAndStates) {
  ReadableTree t;
  enum Start { AtBox, AtLabel };
  struct Expected {
    const char* Name;
    int Level, Position, SetSize;
    bool Checkable, ReadOnly;
    CheckMark Check;
    bool Expandable, Expanded;
    uint8_t Actions;
    Start BoundsStart;
  };
  // A greyed box offers a toggle that it refuses; a line without a box has
  // no check state, whatever its node holds.
  const Expected lines[] = {
      {"G", 1, 1, 3, true, false, CheckMark::Mixed, true, true, Bits({Toggle, Collapse, Select}),
       AtBox},
      {"A", 2, 1, 3, true, false, CheckMark::Unchecked, false, false, Bits({Toggle, Select}),
       AtBox},
      {"B", 2, 2, 3, true, true, CheckMark::Checked, false, false, Bits({Toggle, Select}), AtLabel},
      {"N", 2, 3, 3, false, false, CheckMark::Unchecked, false, false, Bits({Select}), AtLabel},
      {"H", 1, 2, 3, true, false, CheckMark::Checked, true, false, Bits({Toggle, Expand, Select}),
       AtBox},
      {"E", 1, 3, 3, true, false, CheckMark::Checked, false, false, Bits({Toggle, Select}), AtBox},
  };
  ASSERT_EQ(t.Reader().ItemCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const Expected& e = lines[i];
    const AccessibleItem item = t.Reader().Item(i);
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(item.Name, e.Name);
    EXPECT_EQ(item.Description, "") << "the plain tree has no descriptions";
    EXPECT_EQ(item.Level, e.Level);
    EXPECT_EQ(item.PositionInSet, e.Position);
    EXPECT_EQ(item.SetSize, e.SetSize);
    EXPECT_EQ(item.Checkable, e.Checkable);
    EXPECT_EQ(item.ReadOnly, e.ReadOnly);
    EXPECT_EQ(item.Check, e.Check);
    EXPECT_EQ(item.Expandable, e.Expandable);
    EXPECT_EQ(item.Expanded, e.Expanded);
    EXPECT_FALSE(item.Selected);
    EXPECT_EQ(item.Actions, e.Actions);
    // From where a click acts to the line's right end.
    TRect line;
    TRect start;
    t.h.tree->LineRect(t.h.Node(e.Name), line);
    if (e.BoundsStart == AtBox)
      t.h.tree->BoxRect(t.h.Node(e.Name), start);
    else
      t.h.tree->TextRect(t.h.Node(e.Name), start);
    EXPECT_EQ(t.Reader().ItemBounds(i), (TRect{start.left, line.top, line.right, line.bottom}));
  }
  EXPECT_EQ(t.Reader().SelectedItem(), -1);
  EXPECT_EQ(t.h.ws.Log(), std::vector<std::string>{}) << "reading costs no window operation";
}

// Two identical trees: one gets the click, the other the action; the windows
// see the same calls in the same order, the hooks run the same, and the
// announcements follow the same changes.
TEST(OptTreeAccessibleTest, EveryActionTakesTheClickPathOfItsPart) {
  struct Case {
    const char* Label;
    AccessibleAction Action;
    void (TOptTree::*Part)(const TOptNode*, TRect&) const;
    int16_t InvalidateChanged;
    bool Done;  // false: refused, as the click on a greyed box does nothing but take the focus
  };
  const Case cases[] = {
      {"A", Toggle, &TOptTree::BoxRect, 1, true},
      {"G", Toggle, &TOptTree::BoxRect, 0, true},
      {"E", Toggle, &TOptTree::BoxRect, 1, true},
      {"H", Expand, &TOptTree::ButtonRect, 1, true},
      {"G", Collapse, &TOptTree::ButtonRect, 1, true},
      {"B", Select, &TOptTree::TextRect, 1, true},
      {"B", Toggle, &TOptTree::BoxRect, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Label) +
                 " invalidateChanged=" + std::to_string(c.InvalidateChanged));
    ReadableTree clicked(c.InvalidateChanged);
    TRect part;
    (clicked.h.tree->*c.Part)(clicked.h.Node(c.Label), part);
    clicked.h.Click({part.left + 2, part.top + 2});

    ReadableTree acted(c.InvalidateChanged);
    EXPECT_EQ(acted.Reader().DoAction(acted.IndexOf(c.Label), c.Action), c.Done);

    EXPECT_EQ(acted.ControlCalls(), clicked.ControlCalls());
    EXPECT_FALSE(acted.ControlCalls().empty()) << "at least the focus is taken";
    EXPECT_EQ(acted.ControlCalls().size() + 2, clicked.h.ws.Log().size());
    EXPECT_EQ(acted.h.ws.Announcements(), clicked.h.ws.Announcements());
    EXPECT_EQ(acted.h.ws.Announcements().empty(), !c.Done);
    EXPECT_EQ(acted.Names(), clicked.Names());
    for (int i = 0; i < acted.Reader().ItemCount(); ++i)
      EXPECT_EQ(acted.Reader().Item(i).Check, clicked.Reader().Item(i).Check) << i;
    EXPECT_EQ(acted.h.tree->Selected, c.Done ? acted.h.Node(c.Label) : nullptr);
  }
}

TEST(OptTreeAccessibleTest, ActionsALineDoesNotOfferAndLinesThatDoNotExistDoNothing) {
  struct Case {
    const char* Name;
    int Index;
    AccessibleAction Action;
  };
  const Case cases[] = {
      {"toggle a line without a box", 3, Toggle},   {"expand a leaf", 1, Expand},
      {"expand an expanded group", 0, Expand},      {"collapse a collapsed group", 4, Collapse},
      {"select before the first line", -1, Select}, {"select past the last line", 6, Select},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReadableTree t;
    EXPECT_FALSE(t.Reader().DoAction(c.Index, c.Action));
    EXPECT_EQ(t.h.ws.Log(), std::vector<std::string>{});
    EXPECT_EQ(t.h.ws.Announcements(), std::vector<std::string>{});
    EXPECT_EQ(t.h.tree->Selected, nullptr);
  }
  ReadableTree t;
  EXPECT_EQ(t.Reader().Item(6).Name, "") << "an index out of range reads as an empty item";
  EXPECT_EQ(t.Reader().ItemBounds(-1), TRect{});
}

TEST(OptTreeAccessibleTest, TheItemsFollowExpandingAndCollapsing) {
  ReadableTree t;
  ASSERT_EQ(t.Names(), (std::vector<std::string>{"G", "A", "B", "N", "H", "E"}));
  EXPECT_TRUE(t.Reader().DoAction(4, Expand));
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"G", "A", "B", "N", "H", "C", "E"}));
  EXPECT_EQ(t.Reader().Item(5).Level, 2);
  EXPECT_TRUE(t.Reader().Item(4).Expanded);
  EXPECT_TRUE(t.Reader().Item(4).Selected);
  EXPECT_TRUE(t.Reader().DoAction(0, Collapse));
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"G", "H", "C", "E"}));
  EXPECT_EQ(t.Reader().Item(1).PositionInSet, 2);
  // A direct call, not a click, changes the lines too.
  t.h.tree->ToggleExpand(t.h.Node("H"));
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"G", "H", "E"}));
  t.h.tree->Clear();
  EXPECT_EQ(t.Reader().ItemCount(), 0);
  EXPECT_EQ(t.Reader().Item(0).Name, "");
}

TEST(OptTreeAccessibleTest, ChangesAreAnnouncedForTheLinesTheyConcern) {
  ReadableTree t;
  t.Reader().DoAction(1, Toggle);  // A checked: all of G's children are, so G is
  EXPECT_EQ(t.h.ws.Announcements(),
            (std::vector<std::string>{"SelectionChanged(tree, 1)", "StateChanged(tree, 0)",
                                      "StateChanged(tree, 1)"}));
  t.h.ws.ClearAnnouncements();
  t.Reader().DoAction(0, Toggle);  // G: A follows, the greyed B keeps G mixed
  EXPECT_EQ(t.h.ws.Announcements(),
            (std::vector<std::string>{"SelectionLeft(tree, 1)", "SelectionChanged(tree, 0)",
                                      "StateChanged(tree, 0)", "StateChanged(tree, 1)"}));
  t.h.ws.ClearAnnouncements();
  t.Reader().DoAction(4, Expand);
  EXPECT_EQ(t.h.ws.Announcements(),
            (std::vector<std::string>{"SelectionLeft(tree, 0)", "SelectionChanged(tree, 4)",
                                      "ItemsChanged(tree, 0)", "ExpandedChanged(tree, 4)"}));
  t.h.ws.ClearAnnouncements();
  t.Reader().DoAction(4, Select);
  EXPECT_EQ(t.h.ws.Announcements(), std::vector<std::string>{"SelectionChanged(tree, 4)"})
      << "selecting the selected line again leaves no line";
}

// The selected node is an item only while it is a line; one hidden in a
// collapsed branch keeps a line number that now belongs to another node.
TEST(OptTreeAccessibleTest, TheSelectedItemIsTheSelectedNodesLineWhileItShows) {
  ReadableTree t;
  t.Reader().DoAction(4, Expand);  // H: lines G A B N H C E
  t.Reader().DoAction(5, Select);  // C
  EXPECT_EQ(t.Reader().SelectedItem(), 5);
  EXPECT_TRUE(t.Reader().Item(5).Selected);
  t.h.tree->ToggleExpand(t.h.Node("H"));  // a direct call: C stays selected, hidden
  EXPECT_EQ(t.Reader().SelectedItem(), -1);
  t.h.ws.ClearAnnouncements();
  t.Reader().DoAction(5, Select);  // E, on C's old line
  EXPECT_EQ(t.h.ws.Announcements(), std::vector<std::string>{"SelectionChanged(tree, 5)"});
  EXPECT_EQ(t.Reader().SelectedItem(), 5);
}

// A reader finds the line under a point where a click on it acts: in the
// bounds, never in the gap before the box.
TEST(OptTreeAccessibleTest, ThePointOfALinesBoundsFindsTheLine) {
  ReadableTree t;
  for (int i = 0; i < t.Reader().ItemCount(); ++i) {
    const TRect bounds = t.Reader().ItemBounds(i);
    SCOPED_TRACE(t.Reader().Item(i).Name);
    EXPECT_EQ(t.Reader().ItemAt({bounds.left, bounds.top}), i);
    EXPECT_EQ(t.Reader().ItemAt({bounds.right - 1, bounds.bottom - 1}), i);
    EXPECT_EQ(t.Reader().ItemAt({bounds.left - 1, bounds.top}), -1);
    EXPECT_EQ(t.Reader().ItemAt({bounds.right, bounds.top}), -1);
  }
  const TRect last = t.Reader().ItemBounds(5);
  EXPECT_EQ(t.Reader().ItemAt({last.left, last.bottom}), -1) << "below the last line";
  EXPECT_EQ(t.Reader().ItemAt({last.left, -1}), -1) << "above the view";
  t.h.tree->EvVScroll(SB_LINEDOWN, 0);
  const TRect top = t.Reader().ItemBounds(1);
  EXPECT_EQ(top.top, 0);
  EXPECT_EQ(t.Reader().ItemAt({top.left, 0}), 1) << "scrolled by a line";
}
