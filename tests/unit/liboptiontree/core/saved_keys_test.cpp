/*
 * Checked keys are saved from a small tree, its states are disturbed, and the keys are restored,
 * with the state string compared before and after. Restoring replaces the checks of checkable
 * nodes instead of adding to them. Keys that cannot be applied come back in the result, apart from
 * the list of changed nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OptionTree/tree.h"
#include "tests/unit/liboptiontree/core/case_tree.h"

using OptionTree::RestoreResult;
using OptionTree::SaveMode;
using OptionTree::Tree;
using Keys = std::vector<std::string>;

namespace {

constexpr const char* Shape = "R(F(a+ b+) G(c+ d-) L!+ N~(e+))";

}  // namespace

TEST(SavedKeysTest, SavesCheckedLeavesOrEveryCheckedNodeButNoLockedOne) {
  Tree tree;
  BuildCaseTree(tree, Shape);
  // R and G are mixed because d is unchecked, so neither list holds them; F and N are fully
  // checked and appear in the second list.
  EXPECT_EQ(tree.checkedKeys(SaveMode::CheckedLeaves), (Keys{"a", "b", "c", "e"}));
  EXPECT_EQ(tree.checkedKeys(SaveMode::EveryCheckedNode), (Keys{"F", "a", "b", "c", "N", "e"}));
}

// Either list gives the tree back, from any state of its checkable nodes.
TEST(SavedKeysTest, EitherListRestoresTheTree) {
  for (const SaveMode mode : {SaveMode::CheckedLeaves, SaveMode::EveryCheckedNode}) {
    Tree tree;
    BuildCaseTree(tree, Shape);
    const std::string saved = States(tree);
    const Keys keys = tree.checkedKeys(mode);
    // Disturbs the tree both ways: checking R turns d on, and unchecking e turns N off, so the
    // restore has to clear a check as well as set one.
    tree.setState(Find(tree, "R"), OptionTree::CheckState::Checked);
    tree.setState(Find(tree, "e"), OptionTree::CheckState::Unchecked);
    ASSERT_NE(States(tree), saved);
    const RestoreResult result = tree.restoreCheckedKeys(keys);
    EXPECT_EQ(States(tree), saved);
    EXPECT_TRUE(result.unknownKeys.empty());
    EXPECT_TRUE(result.lockedKeys.empty());
    EXPECT_EQ(result.report.origin, nullptr);
  }
}

TEST(SavedKeysTest, RestoreReportsUnknownAndLockedKeysAndWhatChanged) {
  Tree tree;
  BuildCaseTree(tree, Shape);
  // b, c and e are checked but not listed, so they are cleared; L keeps its check although its key
  // is refused.
  const RestoreResult result = tree.restoreCheckedKeys({"d", "gone", "L", "", "a"});
  EXPECT_EQ(States(tree), "R=2 F=2 a=1 b=0 G=2 c=0 d=1 L=1 N=0 e=0");
  EXPECT_EQ(result.unknownKeys, (Keys{"gone", ""}));
  EXPECT_EQ(result.lockedKeys, (Keys{"L"}));
  Keys changed;
  for (const OptionTree::StateChange& change : result.report.changes)
    changed.push_back(change.node->label());
  std::sort(changed.begin(), changed.end());
  // G went to unchecked and back to mixed, R stayed mixed.
  EXPECT_EQ(changed, (Keys{"F", "N", "b", "c", "d", "e"}));
}

// A list that names two exclusive siblings keeps the later one, as a click would.
TEST(SavedKeysTest, RestoreKeepsExclusiveSiblingsExclusive) {
  Tree tree;
  BuildCaseTree(tree, "P(X*- Y*- Z*-)");
  tree.restoreCheckedKeys({"X", "Z"});
  EXPECT_EQ(States(tree), "P=2 X=0 Y=0 Z=1");
}
