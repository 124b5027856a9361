/*
 * A random sequence of edits is applied to a tree, and after each one its visible rows are
 * compared with a list made by a plain recursive walk. The comparison covers the row count, both
 * directions of lookup between row and node, and the steps to the next and previous row. A
 * separate list of live nodes also lets hidden ones be checked, so it has to be kept in step with
 * removals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "OptionTree/tree.h"

using OptionTree::Node;
using OptionTree::Tree;

namespace {

// The visible rows the slow way: a pre-order walk that enters expanded nodes.
void WalkVisible(const Node* node, std::vector<const Node*>& rows) {
  rows.push_back(node);
  // A collapsed node still takes a row itself; its descendants do not.
  if (!node->isExpanded()) return;
  for (std::size_t i = 0; i < node->childCount(); ++i) WalkVisible(node->child(i), rows);
}

std::vector<const Node*> ExpectedRows(const Tree& tree) {
  std::vector<const Node*> rows;
  for (std::size_t i = 0; i < tree.topLevelCount(); ++i) WalkVisible(tree.topLevel(i), rows);
  return rows;
}

void CollectBranch(const Node* node, std::vector<const Node*>& branch) {
  branch.push_back(node);
  for (std::size_t i = 0; i < node->childCount(); ++i) CollectBranch(node->child(i), branch);
}

// Every way of reading the rows agrees with the walk.
void ExpectRowsAgree(const Tree& tree, const std::vector<Node*>& all) {
  const std::vector<const Node*> rows = ExpectedRows(tree);
  ASSERT_EQ(tree.visibleRowCount(), rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    ASSERT_EQ(tree.nodeAtVisibleRow(row), rows[row]) << "row " << row;
    ASSERT_EQ(tree.visibleRowOf(rows[row]), row);
    ASSERT_EQ(tree.nextVisible(rows[row]), row + 1 < rows.size() ? rows[row + 1] : nullptr);
    ASSERT_EQ(tree.previousVisible(rows[row]), row > 0 ? rows[row - 1] : nullptr);
  }
  EXPECT_EQ(tree.nodeAtVisibleRow(rows.size()), nullptr);
  // The visible nodes were matched above, so an equal count here means that each hidden node
  // yields no row number.
  std::size_t hidden = 0;
  for (const Node* node : all)
    if (!tree.visibleRowOf(node).has_value()) ++hidden;
  EXPECT_EQ(hidden, all.size() - rows.size());
}

}  // namespace

// Seeded random building, expanding, collapsing and removing, with the
// rows read every way after each step.
TEST(VisibleRowsTest, RowsFollowEveryChangeOfTheTree) {
  std::mt19937 random(19);
  Tree tree;
  std::vector<Node*> all;
  // Needs a non-empty list: with size 0 the upper bound would wrap around to the largest size_t.
  auto pick = [&]() {
    return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
  };
  for (int step = 0; step < 400; ++step) {
    // Of ten values, 0 to 5 append, 6 to 8 toggle expansion and 9 removes; 0 appends at top level,
    // which is also the forced choice for an empty tree.
    const int action = all.empty() ? 0 : std::uniform_int_distribution<int>(0, 9)(random);
    if (action <= 5) {
      Node* parent = all.empty() || action == 0 ? nullptr : pick();
      all.push_back(tree.append(parent, {std::to_string(step), ""}));
    } else if (action <= 8) {
      Node* node = pick();
      tree.setExpanded(node, !node->isExpanded());
    } else {
      Node* node = pick();
      std::vector<const Node*> branch;
      // Gathered before the removal, while the nodes can still be walked; afterwards their
      // pointers are compared but not followed.
      CollectBranch(node, branch);
      tree.removeBranch(node);
      std::erase_if(all, [&](const Node* n) {
        return std::find(branch.begin(), branch.end(), n) != branch.end();
      });
    }
    SCOPED_TRACE("step " + std::to_string(step));
    ExpectRowsAgree(tree, all);
    // A failed ASSERT in the helper returns from the helper alone, so the loop has to stop here
    // itself.
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tree.visibleRowCount(), 20u);
}
