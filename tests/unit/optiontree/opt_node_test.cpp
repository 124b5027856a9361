// A node: its fields, its label's limit, its depth and how its descendants go.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

TEST(OptNodeTest, ConstructorsSetEveryField) {
  // The three-argument form makes a group, and its numbers are Exclusive and Expanded. In the
  // four-argument form for items the third argument is the check state instead, which sets both
  // CheckState and Checked. LineIndex starts at -1 in both.
  const TOptNode group("Group", 1, 1);
  EXPECT_EQ(group.LineIndex, -1);
  EXPECT_EQ(group.Exclusive, 1);
  EXPECT_EQ(group.Expanded, 1);
  EXPECT_EQ(group.CheckState, StateUnchecked);
  EXPECT_EQ(group.Checked, 0);
  EXPECT_EQ(group.Kind, KindGreyed);
  EXPECT_EQ(group.Changed, 0);
  EXPECT_STREQ(group.Text, "Group");
  EXPECT_EQ(group.Parent, nullptr);
  EXPECT_EQ(group.Children.Count(), 0);

  const TOptNode item("Item", 0, 1, KindActive);
  EXPECT_EQ(item.LineIndex, -1);
  EXPECT_EQ(item.Expanded, 0);
  EXPECT_EQ(item.CheckState, StateChecked);
  EXPECT_EQ(item.Checked, 1);
  EXPECT_EQ(item.Kind, KindActive);
}

TEST(OptNodeTest, LabelsAreCutTo39Characters) {
  // One character over the limit, so exactly the last one is dropped. A null label is accepted too
  // and gives an empty text.
  const std::string long40(40, 'x');
  const TOptNode node(long40.c_str(), 0, 0, KindActive);
  EXPECT_EQ(std::string(node.Text), std::string(39, 'x'));
  const TOptNode none(nullptr, 0, 0, KindActive);
  EXPECT_STREQ(none.Text, "");
}

TEST(OptNodeTest, DepthCountsAncestors) {
  TreeHarness h;
  TOptNode* grandchild = Item("gc");
  TOptNode* child = Group("c", {grandchild});
  TOptNode* root = Group("r", {child});
  h.Build({root});
  EXPECT_EQ(root->Parent, nullptr);
  EXPECT_EQ(root->Depth(), 0);
  EXPECT_EQ(child->Parent, root);
  EXPECT_EQ(child->Depth(), 1);
  EXPECT_EQ(grandchild->Depth(), 2);
}

TEST(OptNodeTest, DeleteAllDestroysDescendantsFirstThroughTheVirtualDestructor) {
  CountedNode::Destroyed.clear();
  // Live is shared by all tests, so only the return to its earlier value matters.
  const int before = CountedNode::Live;
  NodeList list;
  // Children go in list order, each after its own descendants: A1a and A1b before A1, then A2, and
  // A only when both its children are gone. B, the next root, comes last.
  list.Append(Group("A", {Group("A1", {Item("A1a"), Item("A1b")}), Item("A2")}));
  list.Append(Item("B"));
  list.DeleteAll();
  EXPECT_EQ(CountedNode::Live, before);
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"A1a", "A1b", "A1", "A2", "A", "B"}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  list.DeleteAll();  // an empty list only resets
  EXPECT_EQ(list.Count(), 0);
}
