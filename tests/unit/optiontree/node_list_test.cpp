/*
 * Checks the list that chains nodes through their own Next and Prev fields and itself keeps the
 * first node, the last node and a count. Append and Reset neither take over nor delete a node, so
 * nodes on the stack can be listed; AddChild, by contrast, takes ownership even when it refuses
 * the node.
 */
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
  // With no first node to clamp to, even a negative index gives null.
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
  // Indexes below 0 give the first node, while those from the count of 3 upwards give null rather
  // than the last node.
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
  // Copies the ends and the count, not the nodes, so the parent is full at once and the next
  // AddChild must fail.
  parent.Children = list;
  CountedNode* extra = Group("extra", {Item("extra child")});
  CountedNode::Destroyed.clear();
  EXPECT_FALSE(parent.AddChild(extra));
  // Refused and deleted with its child: nobody else owns it.
  EXPECT_EQ(CountedNode::Destroyed, (std::vector<std::string>{"extra child", "extra"}));
  EXPECT_EQ(parent.Children.Count(), NodeList::Capacity);
  EXPECT_EQ(parent.Children.Last(), nodes.back().get());
  // The nodes belong to the vector. Without this, the parent's destructor would delete them as its
  // children and the vector would delete them again.
  parent.Children.Reset();
}
