/*
 * Trees of classic nodes are built, laid out and clicked, and after each action the nodes' states
 * and the logged hook calls are compared with expected text. A node carries two numbers, the state
 * its box shows and its own value, and they can drift apart when children change. A toggle works
 * from the value, while a report follows changes of state, so a click can alter one without the
 * other. The later tests cover repainting, exclusive siblings held mixed by greyed children, and
 * the order of reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/check_rule_cases.h"
#include "tests/unit/optiontree/tree_harness.h"

namespace {

// "Label=CheckState/Checked" for every node, hidden ones included, in pre-order.
void Describe(const NodeList& list, std::string& out) {
  for (const TOptNode* n = list.First(); n != nullptr; n = n->Next) {
    if (!out.empty()) out += ' ';
    out += std::string(n->Text) + "=" + std::to_string(n->CheckState) + "/" +
           std::to_string(n->Checked);
    Describe(n->Children, out);
  }
}

std::string States(const TOptTree& tree) {
  std::string out;
  Describe(tree.Roots, out);
  return out;
}

// The labels that NodeStateChanged reported since the log was cleared.
std::string Reported(const RecordingWindowSystem& ws) {
  std::string out;
  for (const std::string& entry : ws.LogOf({"NodeStateChanged("})) {
    if (!out.empty()) out += ' ';
    // Cuts off the 17 characters of the prefix and the closing parenthesis: "NodeStateChanged(AB)"
    // has 20 characters, so 2 are taken from position 17, giving "AB".
    out += entry.substr(17, entry.size() - 18);
  }
  return out;
}

struct Step {
  std::string action;  // "click" toggles the box, "expand" toggles the branch
  std::string label;
  std::string states;
  std::string reported;
};

struct Sequence {
  std::string name;
  // A function rather than a list, so that the nodes are created when the sequence runs and go
  // straight into that run's tree.
  std::function<std::vector<TOptNode*>()> roots;
  std::string initial;
  std::vector<Step> steps;
};

void RunSequence(const Sequence& s) {
  SCOPED_TRACE(s.name);
  TreeHarness h;
  h.tree->InitRoots();
  for (TOptNode* root : s.roots()) h.tree->AddRoot(root);
  h.tree->Layout();
  h.Show();
  EXPECT_EQ(States(*h.tree), s.initial);
  for (const Step& step : s.steps) {
    SCOPED_TRACE(step.action + " " + step.label);
    // Cleared before the action so that the labels compared below come from this step alone.
    h.ws.ClearLog();
    if (step.action == "click")
      h.tree->ToggleCheck(h.Node(step.label));
    else
      h.tree->ToggleExpand(h.Node(step.label));
    EXPECT_EQ(States(*h.tree), step.states);
    EXPECT_EQ(Reported(h.ws), step.reported);
  }
}

// A case's tree as classic nodes; a group marked locked or box-less gets
// that kind over the one its children give it.
TOptNode* ClassicNode(const CaseNode& c) {
  // Locked wins over box-less, the same precedence as in the core's tree builder, so both run a
  // case with equal kinds.
  const int16_t kind = c.locked ? KindGreyed : c.noBox ? KindNoBox : KindActive;
  if (c.children.empty())
    return Item(c.label.c_str(), {.Checked = c.checked, .Kind = kind, .Exclusive = c.exclusive});
  CountedNode* group = NewEmptyGroup<CountedNode>(c.label.c_str(), {.Exclusive = c.exclusive});
  for (const CaseNode& child : c.children) group->AddChild(ClassicNode(child));
  // The order matters: the children must be in place before the group's state is computed from
  // them, and the special kind is set last because the recomputation would otherwise replace it.
  group->Recompute();
  if (kind != KindActive) group->Kind = kind;
  return group;
}

void DescribeStates(const NodeList& list, std::string& out) {
  for (const TOptNode* n = list.First(); n != nullptr; n = n->Next) {
    if (!out.empty()) out += ' ';
    out += std::string(n->Text) + "=" + std::to_string(n->CheckState);
    DescribeStates(n->Children, out);
  }
}

std::string CheckStates(const TOptTree& tree) {
  std::string out;
  DescribeStates(tree.Roots, out);
  return out;
}

}  // namespace

// The cases that the component's core runs too.
TEST(CheckRulesTest, SharedRuleCases) {
  for (const RuleCase& c : CheckRuleCases()) {
    SCOPED_TRACE(c.name);
    TreeHarness h;
    h.tree->InitRoots();
    for (const CaseNode& root : ParseCaseTree(c.tree)) h.tree->AddRoot(ClassicNode(root));
    h.tree->Layout();
    EXPECT_EQ(CheckStates(*h.tree), c.initial);
    for (const RuleStep& step : c.steps) {
      SCOPED_TRACE(step.label);
      // Sets a given value instead of toggling, so the outcome does not hinge on the value a group
      // was left with by earlier steps.
      h.tree->SetChecked(h.Node(step.label), step.value ? 1 : 0, 1);
      EXPECT_EQ(CheckStates(*h.tree), step.states);
    }
  }
}

TEST(CheckRulesTest, ClickSequences) {
  const std::vector<Sequence> sequences{
      {"a group shows what its children show",
       [] {
         // Clicking B leaves G mixed, so B alone is reported; clicking C completes the group and G
         // is reported ahead of it, in line order.
         return std::vector<TOptNode*>{
             Group("G", {Item("A", {.Checked = 1}), Item("B"), Item("C")})};
       },
       "G=2/1 A=1/1 B=0/0 C=0/0",
       {{"click", "B", "G=2/1 A=1/1 B=1/1 C=0/0", "B"},
        {"click", "C", "G=1/1 A=1/1 B=1/1 C=1/1", "G C"},
        {"click", "G", "G=0/0 A=0/0 B=0/0 C=0/0", "G A B C"},
        {"click", "G", "G=1/1 A=1/1 B=1/1 C=1/1", "G A B C"}}},
      {"a group's value lags behind its state",
       [] {
         // Clicks on the children take G's state from 0 to 2 to 1 while its value stays 0. The
         // first click on G therefore just raises the value to 1, with no state to report, and it
         // takes a second click to uncheck the group.
         return std::vector<TOptNode*>{Group("G", {Item("A"), Item("B")})};
       },
       "G=0/0 A=0/0 B=0/0",
       {{"click", "A", "G=2/0 A=1/1 B=0/0", "G A"},
        {"click", "B", "G=1/0 A=1/1 B=1/1", "G B"},
        {"click", "G", "G=1/1 A=1/1 B=1/1", ""},
        {"click", "G", "G=0/0 A=0/0 B=0/0", "G A B"}}},
      {"unchecking the last checked child",
       [] {
         // The reverse lag: G's value is still 1 when its last check goes, so the next click on G
         // lowers it to 0 and reports nothing.
         return std::vector<TOptNode*>{Group("G", {Item("A", {.Checked = 1}), Item("B")})};
       },
       "G=2/1 A=1/1 B=0/0",
       {{"click", "A", "G=0/1 A=0/0 B=0/0", "G A"}, {"click", "G", "G=0/0 A=0/0 B=0/0", ""}}},
      {"exclusive children behave as radio buttons",
       [] {
         // Checking P checks X, Y and Z in turn, and each clears the one before, so Z remains. X
         // and Y are reported although they end unchecked as they began: a change in passing
         // counts here.
         return std::vector<TOptNode*>{
             Group("P", {Item("X", {.Checked = 1, .Exclusive = 1}), Item("Y", {.Exclusive = 1}),
                         Item("Z", {.Exclusive = 1})})};
       },
       "P=2/1 X=1/1 Y=0/0 Z=0/0",
       {{"click", "Z", "P=2/1 X=0/0 Y=0/0 Z=1/1", "P X Z"},
        {"click", "Z", "P=0/1 X=0/0 Y=0/0 Z=0/0", "P Z"},
        {"click", "P", "P=0/0 X=0/0 Y=0/0 Z=0/0", ""},
        {"click", "P", "P=2/1 X=0/0 Y=0/0 Z=1/1", "P X Y Z"}}},
      {"a greyed checked child keeps its group mixed",
       [] {
         // A greyed child's value follows its group but its state stays. The first click turns
         // both values off without changing a state, so nothing is reported; the second checks A,
         // and with B still showing checked G becomes fully checked.
         return std::vector<TOptNode*>{
             Group("G", {Item("A"), Item("B", {.Checked = 1, .Kind = KindGreyed})})};
       },
       "G=2/1 A=0/0 B=1/1",
       {{"click", "G", "G=2/0 A=0/0 B=1/0", ""},
        {"click", "G", "G=1/1 A=1/1 B=1/1", "G A"},
        {"click", "G", "G=2/0 A=0/0 B=1/0", "G A"}}},
      {"an exclusive group clears its siblings when a child is checked",
       [] {
         // Checking C1 makes E mixed, which is enough for E to count as set. S is cleared although
         // it is not exclusive itself.
         return std::vector<TOptNode*>{Group(
             "R",
             {Group("E", {Item("C1"), Item("C2")}, {.Exclusive = 1}), Item("S", {.Checked = 1})})};
       },
       "R=2/1 E=0/0 C1=0/0 C2=0/0 S=1/1",
       {{"click", "C1", "R=2/1 E=2/0 C1=1/1 C2=0/0 S=0/0", "R E C1 S"}}},
      {"exclusive top-level nodes do not clear each other",
       [] {
         // Exclusive nodes clear siblings within a parent group, and these two have no parent.
         return std::vector<TOptNode*>{Item("T1", {.Checked = 1, .Exclusive = 1}),
                                       Item("T2", {.Exclusive = 1})};
       },
       "T1=1/1 T2=0/0",
       {{"click", "T2", "T1=1/1 T2=1/1", "T2"}}},
      {"hidden children are reported by the first click that sees them",
       [] {
         // A and B change with G while it is collapsed, but their reports wait. Expanding does not
         // send them; the click on X does, ahead of X's own.
         return std::vector<TOptNode*>{Group("G", {Item("A"), Item("B")}, {.Expanded = 0}),
                                       Item("X")};
       },
       "G=0/0 A=0/0 B=0/0 X=0/0",
       {{"click", "G", "G=1/1 A=1/1 B=1/1 X=0/0", "G"},
        {"expand", "G", "G=1/1 A=1/1 B=1/1 X=0/0", ""},
        {"click", "X", "G=1/1 A=1/1 B=1/1 X=1/1", "A B X"}}},
  };
  for (const Sequence& s : sequences) RunSequence(s);
}

TEST(CheckRulesTest, ClickWithoutAValidValueStillReportsAndRepaints) {
  TreeHarness h;
  h.Build({Item("A")});
  h.Show();
  // Neither 0 nor 1, so the toggle leaves the box unchecked and no node is reported.
  h.Node("A")->Checked = 5;
  h.tree->ToggleCheck(h.Node("A"));
  EXPECT_EQ(h.Node("A")->CheckState, 0);
  EXPECT_EQ(h.Effects(), (std::vector<std::string>{"CheckChanged()", "UpdateWindow(tree)"}));
}

// Line rectangles: G on line 0 at depth 0, B on line 2 at depth 1; labels of
// one 8-pixel character start 32 pixels into the line.
TEST(CheckRulesTest, ChangedLinesAreInvalidatedSinglyOrTheWholeAreaOnce) {
  struct Case {
    int16_t invalidateChanged;
    std::vector<std::string> effects;
  };
  for (const Case& k :
       std::vector<Case>{{1,
                          {"InvalidateRect(tree, 25,36,65,54, erase=0)",
                           "InvalidateRect(tree, 0,0,40,18, erase=0)", "NodeStateChanged(G)",
                           "NodeStateChanged(B)", "CheckChanged()", "UpdateWindow(tree)"}},
                         {0,
                          {"NodeStateChanged(G)", "NodeStateChanged(B)", "CheckChanged()",
                           "InvalidateRect(tree, null, erase=1)", "UpdateWindow(tree)"}}}) {
    TreeHarness h(1, k.invalidateChanged);
    h.Build({Group("G", {Item("A", {.Checked = 1}), Item("B")})});
    h.Show();
    h.tree->ToggleCheck(h.Node("B"));
    EXPECT_EQ(h.Effects(), k.effects) << "InvalidateChanged " << k.invalidateChanged;
  }
}

// An exclusive sibling that stays mixed after its own clear (a greyed
// checked child holds it) must not clear the node that is being set.
TEST(CheckRulesTest, SiblingThatStaysSetDoesNotClearTheNodeBeingSet) {
  TreeHarness h;
  h.Build({Group("P", {Item("X", {.Exclusive = 1}),
                       Group("Y", {Item("Yg", {.Checked = 1, .Kind = KindGreyed}), Item("Ya")},
                             {.Exclusive = 1})})});
  h.Show();
  ASSERT_EQ(States(*h.tree), "P=2/1 X=0/0 Y=2/1 Yg=1/1 Ya=0/0");
  // Clearing Y lowers its value to 0, but Yg still shows checked and holds Y at mixed. X has to
  // keep its check despite that.
  h.tree->ToggleCheck(h.Node("X"));
  EXPECT_EQ(States(*h.tree), "P=2/1 X=1/1 Y=2/0 Yg=1/0 Ya=0/0");
  h.tree->ToggleCheck(h.Node("X"));  // the next click unchecks what the box shows
  EXPECT_EQ(States(*h.tree), "P=2/1 X=0/0 Y=2/0 Yg=1/0 Ya=0/0");
}

// Two such siblings would clear each other without end.
TEST(CheckRulesTest, TwoSiblingsThatStaySetDoNotClearEachOtherForever) {
  TreeHarness h;
  h.Build({Group("P", {Group("Y", {Item("Yg", {.Checked = 1, .Kind = KindGreyed}), Item("Ya")},
                             {.Exclusive = 1}),
                       Group("Z", {Item("Zg", {.Checked = 1, .Kind = KindGreyed}), Item("Za")},
                             {.Exclusive = 1})})});
  h.Show();
  ASSERT_EQ(States(*h.tree), "P=2/1 Y=2/1 Yg=1/1 Ya=0/0 Z=2/1 Zg=1/1 Za=0/0");
  // This click unchecks Y, yet Yg keeps it mixed, so Y still counts as set and Z is cleared in
  // turn. Z stays mixed for the same reason, and the clearing has to end there.
  h.tree->ToggleCheck(h.Node("Y"));
  EXPECT_EQ(States(*h.tree), "P=2/1 Y=2/0 Yg=1/0 Ya=0/0 Z=2/0 Zg=1/0 Za=0/0");
  h.tree->ToggleCheck(h.Node("Y"));
  EXPECT_EQ(States(*h.tree), "P=2/1 Y=1/1 Yg=1/1 Ya=1/1 Z=2/0 Zg=1/0 Za=0/0");
  // One call for each of the two clicks, however many nodes were cleared in between.
  EXPECT_EQ(h.ws.LogOf({"CheckChanged"}).size(), 2u);
}

// A node added after the lines were numbered has no line number yet; the
// report keeps the line order all the same.
TEST(CheckRulesTest, ReportKeepsLineOrderForANodeNotYetNumbered) {
  TreeHarness h;
  h.Build({Group("P", {Item("X", {.Checked = 1, .Exclusive = 1})})});
  h.Show();
  // Added after the layout and without a new one, which is what leaves Y unnumbered.
  h.Node("P")->AddChild(Item("Y", {.Exclusive = 1}));
  h.ws.ClearLog();
  h.tree->ToggleCheck(h.Node("Y"));
  EXPECT_EQ(Reported(h.ws), "P X Y");
}

// Beyond the last 16-bit line number every line carries that number, so the
// numbers cannot order a report there; it still comes in line order.
TEST(CheckRulesTest, ReportKeepsLineOrderBeyondTheLastLineNumber) {
  constexpr int Items = 20000;
  // The second argument turns off invalidation line by line, so the click on B does not log a
  // rectangle for each of its 20000 items.
  TreeHarness h(1, 0);
  std::vector<TOptNode*> groups;
  std::string expected = "B";
  for (const char* name : {"A", "B"}) {
    CountedNode* group = NewEmptyGroup<CountedNode>(name);
    for (int i = 0; i < Items; ++i)
      group->AddChild(Item((std::string(name) + std::to_string(i)).c_str()));
    group->Recompute();
    groups.push_back(group);
  }
  for (int i = 0; i < Items; ++i) expected += " B" + std::to_string(i);
  h.tree->InitRoots();
  for (TOptNode* group : groups) h.tree->AddRoot(group);
  h.tree->Layout();
  h.Show();
  // Confirms that the numbers really have run out; with fewer items the order could still come
  // from them and the test would show nothing.
  ASSERT_EQ(h.Node("B" + std::to_string(Items - 1))->LineIndex, INT16_MAX);
  h.tree->ToggleCheck(h.Node("B"));
  EXPECT_EQ(Reported(h.ws), expected);
}
