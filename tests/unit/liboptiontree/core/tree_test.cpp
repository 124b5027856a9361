#include "OptionTree/tree.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "tests/unit/liboptiontree/core/case_tree.h"

using OptionTree::ChangeReport;
using OptionTree::CheckState;
using OptionTree::Node;
using OptionTree::NodeAttributes;
using OptionTree::Tree;

// A node is a handle with no data of its own in the public header, so that
// the record behind it can change without breaking the ABI.
static_assert(std::is_empty_v<Node>);
static_assert(!std::is_copy_constructible_v<Node> && !std::is_copy_assignable_v<Node>);

namespace {

std::string Labels(const ChangeReport& report) {
  std::string out;
  for (const OptionTree::StateChange& change : report.changes)
    out += (out.empty() ? "" : " ") + change.node->label();
  return out;
}

}  // namespace

// Each append recomputes the ancestors and reports those it changed.
TEST(TreeTest, AppendRecomputesAndReportsTheAncestors) {
  Tree tree;
  Node* r = tree.append(nullptr, {"R", "r"});
  Node* g = tree.append(r, {"G", "g"});
  ChangeReport report;
  tree.append(g, {"a", "a", OptionTree::NodeKind::Checkable, CheckState::Checked}, &report);
  EXPECT_EQ(Labels(report), "G R");
  EXPECT_EQ(States(tree), "R=1 G=1 a=1");
  tree.append(g, {"b", "b"}, &report);
  EXPECT_EQ(Labels(report), "G R");
  EXPECT_EQ(States(tree), "R=2 G=2 a=1 b=0");
  tree.append(r, {"c", "c"}, &report);
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(tree.nodeCount(), 5u);
  EXPECT_EQ(g->child(1)->row(), 1u);
  EXPECT_EQ(g->child(1)->parent(), g);
  EXPECT_EQ(r->parent(), nullptr);
}

// A new node has no children, so it cannot start mixed.
TEST(TreeTest, ANewNodeIsNeverMixed) {
  Tree tree;
  Node* node = tree.append(nullptr, {"a", "a", OptionTree::NodeKind::Checkable, CheckState::Mixed});
  EXPECT_EQ(node->state(), CheckState::Unchecked);
}

TEST(TreeTest, RemovingABranchRecomputesRenumbersAndReports) {
  Tree tree;
  BuildCaseTree(tree, "R(G(a+ b-) c- d+)");
  ChangeReport report;
  tree.removeBranch(Find(tree, "b"), &report);
  EXPECT_EQ(Labels(report), "G");
  EXPECT_EQ(States(tree), "R=2 G=1 a=1 c=0 d=1");
  tree.removeBranch(Find(tree, "c"), &report);
  EXPECT_EQ(Labels(report), "R");
  EXPECT_EQ(Find(tree, "d")->row(), 1u);
  EXPECT_EQ(tree.nodeCount(), 4u);
  // A group that loses its last child shows checked only if it did.
  tree.removeBranch(Find(tree, "a"), &report);
  EXPECT_EQ(States(tree), "R=1 G=1 d=1");
  tree.removeBranch(Find(tree, "G"), &report);
  EXPECT_EQ(States(tree), "R=1 d=1");
  EXPECT_EQ(tree.nodeCount(), 2u);
}

// Removals shrink a child list through a power of two and appends grow it
// past one again; the freed nodes' places are used again with new labels.
TEST(TreeTest, ChildrenRemovedAndAppendedAgainKeepTheirOrder) {
  Tree tree;
  Node* group = tree.append(nullptr, {"G", "g"});
  for (int i = 0; i < 9; ++i) tree.append(group, {std::to_string(i), "k" + std::to_string(i)});
  for (const std::size_t row : {8, 4, 0}) tree.removeBranch(group->child(row));
  for (const char* label : {"x", "y", "z"}) tree.append(group, {label, label});
  std::string labels;
  for (std::size_t row = 0; row < group->childCount(); ++row) {
    EXPECT_EQ(group->child(row)->row(), row);
    labels += group->child(row)->label();
  }
  EXPECT_EQ(labels, "123567xyz");
  EXPECT_EQ(tree.findByKey("y"), group->child(7));
  EXPECT_EQ(tree.findByKey("k8"), nullptr);
}

TEST(TreeTest, ForeignAndTooDeepParentsAreRefused) {
  Tree tree;
  Tree other;
  Node* foreign = other.append(nullptr, {"x", "x"});
  EXPECT_EQ(tree.append(foreign, {"y", "y"}), nullptr);
  tree.removeBranch(foreign);
  EXPECT_EQ(other.nodeCount(), 1u);
  Node* node = tree.append(nullptr, {"0", "0"});
  for (std::size_t depth = 1; depth < Tree::MaxDepth; ++depth)
    node = tree.append(node, {std::to_string(depth), ""});
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(tree.acceptsChild(node));
  EXPECT_EQ(tree.append(node, {"deeper", ""}), nullptr);
  // The rules and the deletion reach the deepest node without trouble.
  tree.setState(tree.topLevel(0), CheckState::Checked);
  EXPECT_EQ(node->state(), CheckState::Checked);
  tree.clear();
  EXPECT_EQ(tree.nodeCount(), 0u);
  EXPECT_EQ(tree.topLevel(0), nullptr);
  EXPECT_EQ(tree.visibleRowCount(), 0u);
}

TEST(TreeTest, LabelsKeysAndDescriptions) {
  Tree tree;
  const std::string label = "Größe " + std::string(200, 'x') + " ✓";
  Node* node = tree.append(nullptr, {label, "size"});
  tree.append(nullptr, {"twin", "size"});
  EXPECT_EQ(node->label(), label);
  EXPECT_EQ(tree.findByKey("size"), node);
  EXPECT_EQ(tree.findByKey("none"), nullptr);
  EXPECT_EQ(tree.description(node), "");
  tree.setDescription(node, "How large");
  EXPECT_EQ(tree.description(node), "How large");
  tree.removeBranch(node);
  EXPECT_EQ(tree.description(tree.topLevel(0)), "");
}
