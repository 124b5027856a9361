#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "OptionTree/tree.h"
#include "tests/unit/liboptiontree/core/case_tree.h"

using OptionTree::ChangeReport;
using OptionTree::CheckState;
using OptionTree::Node;
using OptionTree::Tree;

namespace {

void Collect(const Node* node, std::map<const Node*, CheckState>& states) {
  states[node] = node->state();
  for (std::size_t i = 0; i < node->childCount(); ++i) Collect(node->child(i), states);
}

std::map<const Node*, CheckState> Snapshot(const Tree& tree) {
  std::map<const Node*, CheckState> states;
  for (std::size_t i = 0; i < tree.topLevelCount(); ++i) Collect(tree.topLevel(i), states);
  return states;
}

// The report lists exactly the nodes whose state differs, each once, with
// its state before.
void ExpectReportIsTheDifference(const std::map<const Node*, CheckState>& before, const Tree& tree,
                                 const ChangeReport& report) {
  std::set<const Node*> listed;
  for (const OptionTree::StateChange& change : report.changes) {
    EXPECT_TRUE(listed.insert(change.node).second) << change.node->label() << " listed twice";
    EXPECT_EQ(change.before, before.at(change.node)) << change.node->label();
  }
  for (const auto& [node, state] : Snapshot(tree))
    EXPECT_EQ(listed.count(node) == 1, state != before.at(node)) << node->label();
}

// Each run names its changes' rows, the runs follow the changes in order,
// and a report without the changes has the same runs.
void ExpectRunsTellTheChanges(const Tree& tree, const ChangeReport& report,
                              const ChangeReport& runsOnly) {
  std::size_t next = 0;
  for (const OptionTree::RowRun& run : report.runs) {
    EXPECT_EQ(run.firstChange, next);
    EXPECT_EQ(run.firstNode, report.changes.at(next).node);
    EXPECT_EQ(run.lastNode, report.changes.at(next + run.lastRow - run.firstRow).node);
    for (std::size_t row = run.firstRow; row <= run.lastRow; ++row, ++next) {
      const Node* node = run.parent != nullptr ? run.parent->child(row) : tree.topLevel(row);
      ASSERT_LT(next, report.changes.size());
      EXPECT_EQ(report.changes[next].node, node);
    }
  }
  EXPECT_EQ(next, report.changes.size());
  EXPECT_TRUE(runsOnly.changes.empty());
  ASSERT_EQ(runsOnly.runs.size(), report.runs.size());
  for (std::size_t i = 0; i < report.runs.size(); ++i) {
    EXPECT_EQ(runsOnly.runs[i].firstRow, report.runs[i].firstRow);
    EXPECT_EQ(runsOnly.runs[i].lastRow, report.runs[i].lastRow);
    EXPECT_EQ(runsOnly.runs[i].firstChange, report.runs[i].firstChange);
    EXPECT_EQ(runsOnly.runs[i].firstNode->label(), report.runs[i].firstNode->label());
    EXPECT_EQ(runsOnly.runs[i].lastNode->label(), report.runs[i].lastNode->label());
    EXPECT_EQ(runsOnly.runs[i].parent == nullptr, report.runs[i].parent == nullptr);
  }
}

}  // namespace

// The cases that the classic control runs too, with every report checked
// against what changed, and a twin tree set alike with reports of runs only.
TEST(TreeRulesTest, SharedRuleCases) {
  for (const RuleCase& c : CheckRuleCases()) {
    SCOPED_TRACE(c.name);
    Tree tree;
    Tree twin;
    BuildCaseTree(tree, c.tree);
    BuildCaseTree(twin, c.tree);
    EXPECT_EQ(States(tree), c.initial);
    for (const RuleStep& step : c.steps) {
      SCOPED_TRACE(step.label);
      const auto before = Snapshot(tree);
      Node* node = Find(tree, step.label);
      const CheckState state = step.value ? CheckState::Checked : CheckState::Unchecked;
      const ChangeReport report = tree.setState(node, state);
      EXPECT_EQ(States(tree), step.states);
      EXPECT_EQ(report.origin, node);
      ExpectReportIsTheDifference(before, tree, report);
      const ChangeReport runsOnly =
          twin.setState(Find(twin, step.label), state, OptionTree::ReportDetail::RunsOnly);
      EXPECT_EQ(States(twin), step.states);
      ExpectRunsTellTheChanges(tree, report, runsOnly);
    }
  }
}

// Checking Z clears X, which takes P through unchecked and back to mixed:
// P is not reported, as it ends where it began.
TEST(TreeRulesTest, ReportLeavesOutANodeThatCameBack) {
  Tree tree;
  BuildCaseTree(tree, "P(X*+ Y*- Z*-)");
  const ChangeReport report = tree.setState(Find(tree, "Z"), CheckState::Checked);
  ASSERT_EQ(report.changes.size(), 2u);
  EXPECT_EQ(report.changes[0].node->label(), "X");
  EXPECT_EQ(report.changes[1].node->label(), "Z");
}

// Collapsed branches change and are reported like any other.
TEST(TreeRulesTest, ReportIncludesCollapsedDescendants) {
  Tree tree;
  BuildCaseTree(tree, "G(H(a- b-) c-)");
  tree.setExpanded(Find(tree, "G"), false);
  const ChangeReport report = tree.setState(Find(tree, "G"), CheckState::Checked);
  EXPECT_EQ(report.changes.size(), 5u);
  EXPECT_EQ(States(tree), "G=1 H=1 a=1 b=1 c=1");
}

TEST(TreeRulesTest, RefusedSetsChangeNothing) {
  Tree tree;
  BuildCaseTree(tree, "G(a+ L!-)");
  const std::string states = States(tree);
  EXPECT_TRUE(tree.setState(Find(tree, "L"), CheckState::Checked).empty());
  EXPECT_TRUE(tree.setState(Find(tree, "G"), CheckState::Mixed).empty());
  Tree other;
  BuildCaseTree(other, "x-");
  EXPECT_TRUE(tree.setState(Find(other, "x"), CheckState::Checked).empty());
  EXPECT_TRUE(tree.setState(nullptr, CheckState::Checked).empty());
  EXPECT_EQ(States(tree), states);
  EXPECT_EQ(States(other), "x=0");
}

// A toggle checks what is not checked; a mixed node whose checkable part is
// checked already is unchecked instead, so that a toggle always acts.
TEST(TreeRulesTest, ToggleAlwaysActs) {
  struct Case {
    const char* tree;
    const char* node;
    const char* states;
  };
  for (const Case& c : {Case{"G(a- b-)", "G", "G=1 a=1 b=1"}, Case{"G(a+ b+)", "G", "G=0 a=0 b=0"},
                        Case{"G(a+ b-)", "G", "G=1 a=1 b=1"}, Case{"G(a+ L!-)", "G", "G=0 a=0 L=0"},
                        Case{"G(a- L!+)", "G", "G=1 a=1 L=1"}, Case{"a+", "a", "a=0"}}) {
    SCOPED_TRACE(c.tree);
    Tree tree;
    BuildCaseTree(tree, c.tree);
    EXPECT_FALSE(tree.toggle(Find(tree, c.node)).empty());
    EXPECT_EQ(States(tree), c.states);
  }
}
