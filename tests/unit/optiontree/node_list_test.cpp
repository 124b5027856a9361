#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/unit/optiontree/tree_harness.h"

TEST(NodeListTest, AppendLinksBothWaysAndCounts) {
  TOptNode a("a", 0, 0, KindActive);
  TOptNode b("b", 0, 0, KindActive);
  NodeList list;
  EXPECT_TRUE(list.Append(&a));
  EXPECT_EQ(list.First(), &a);
  EXPECT_EQ(list.Last(), &a);
  EXPECT_EQ(a.Prev, nullptr);
  EXPECT_EQ(a.Next, nullptr);
  EXPECT_TRUE(list.Append(&b));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(a.Next, &b);
  EXPECT_EQ(b.Prev, &a);
  EXPECT_EQ(list.Last(), &b);
  EXPECT_EQ(NodeList::Next(&a), &b);
  EXPECT_EQ(NodeList::Prev(&b), &a);
  EXPECT_EQ(a.Parent, nullptr);  // Append leaves Parent alone
  list.Reset();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(a.Next, &b);  // Reset unlinks nothing
}

TEST(NodeListTest, ChildAtClampsBelowAndEndsAtNull) {
  NodeList empty;
  EXPECT_EQ(empty.ChildAt(0), nullptr);
  EXPECT_EQ(empty.ChildAt(-1), nullptr);

  TOptNode a("a", 0, 0, KindActive);
  TOptNode b("b", 0, 0, KindActive);
  TOptNode c("c", 0, 0, KindActive);
  NodeList list;
  for (TOptNode* n : {&a, &b, &c}) list.Append(n);
  struct Case {
    int index;
    TOptNode* expected;
  };
  for (const Case& k : {Case{-32768, &a}, Case{-1, &a}, Case{0, &a}, Case{1, &b}, Case{2, &c},
                        Case{3, nullptr}, Case{32767, nullptr}})
    EXPECT_EQ(list.ChildAt(k.index), k.expected) << k.index;
}

// The count is 16-bit: one more node would wrap it negative.
TEST(NodeListTest, AppendRefusesBeyondTheSixteenBitCount) {
  std::vector<std::unique_ptr<TOptNode>> nodes;
  NodeList list;
  for (int i = 0; i < NodeList::Capacity; ++i) {
    nodes.push_back(std::make_unique<TOptNode>("n", 0, 0, KindActive));
    ASSERT_TRUE(list.Append(nodes.back().get()));
  }
  TOptNode parent("p", 0, 1);
  parent.Children = list;
  CountedNode* extra = Group("extra", {Item("extra child", 0)});
  CountedNode::Destroyed.clear();
  EXPECT_FALSE(parent.AddChild(extra));
  // Refused and deleted with its child: nobody else owns it.
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"extra child", "extra"}));
  EXPECT_EQ(parent.Children.Count(), NodeList::Capacity);
  EXPECT_EQ(parent.Children.Last(), nodes.back().get());
  parent.Children.Reset();
}

TEST(OptTreeTest, AddRootDeletesTheNodeItRefuses) {
  TreeHarness h;
  h.tree->InitRoots();
  for (int i = 0; i < NodeList::Capacity; ++i) ASSERT_TRUE(h.tree->AddRoot(Item("n", 0)));
  const int live = CountedNode::Live;
  CountedNode::Destroyed.clear();
  EXPECT_FALSE(h.tree->AddRoot(Group("extra", {Item("extra child", 0)})));
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"extra child", "extra"}));
  EXPECT_EQ(CountedNode::Live, live);
  EXPECT_EQ(h.tree->Roots.Count(), NodeList::Capacity);
}

TEST(OptNodeTest, ConstructorsSetEveryField) {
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
  const std::string long40(40, 'x');
  const TOptNode node(long40.c_str(), 0, 0, KindActive);
  EXPECT_EQ(std::string(node.Text), std::string(39, 'x'));
  const TOptNode none(nullptr, 0, 0, KindActive);
  EXPECT_STREQ(none.Text, "");
}

TEST(OptNodeTest, DepthCountsAncestors) {
  TreeHarness h;
  TOptNode* grandchild = Item("gc", 0);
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
  const int before = CountedNode::Live;
  NodeList list;
  list.Append(Group("A", {Group("A1", {Item("A1a", 0), Item("A1b", 0)}), Item("A2", 0)}));
  list.Append(Item("B", 0));
  list.DeleteAll();
  EXPECT_EQ(CountedNode::Live, before);
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"A1a", "A1b", "A1", "A2", "A", "B"}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  list.DeleteAll();  // an empty list only resets
  EXPECT_EQ(list.Count(), 0);
}

// Nothing may point into the deleted nodes afterwards.
TEST(OptTreeRootsTest, ClearFreesEveryNodeAndForgetsTheLines) {
  const int before = CountedNode::Live;
  TreeHarness h;
  h.Build({Group("G", {Item("A", 1), Item("B", 0)}), Item("C", 0)});
  h.Show();
  h.ClickBox("B");
  h.tree->EvVScroll(SB_LINEDOWN, 0);
  h.tree->EvHScroll(SB_LINEDOWN, 0);
  ASSERT_NE(h.tree->Selected, nullptr);
  ASSERT_NE(h.tree->TopNode, nullptr);
  EXPECT_EQ(CountedNode::Live, before + 4);

  h.tree->Clear();
  EXPECT_EQ(CountedNode::Live, before);
  EXPECT_EQ(h.tree->Roots.Count(), 0);
  EXPECT_EQ(h.tree->TopNode, nullptr);
  EXPECT_EQ(h.tree->Selected, nullptr);
  EXPECT_EQ(h.tree->TopLine, 0);
  EXPECT_EQ(h.tree->LeftOffset, 0);
  EXPECT_EQ(h.tree->LineCount, 0);
  EXPECT_EQ(h.tree->MaxWidth, 0);
  // Painting and clicking the emptied control touch nothing.
  h.tree->Invalidate(true);
  h.tree->UpdateWindow();
  h.Click({40, 5});
  EXPECT_EQ(h.tree->Selected, nullptr);
}
