/*
 * Checks how a group's check state and kind follow from its direct children. ComputeState and
 * ComputeKind return the derived values, and Recompute stores them in the group and sets Checked
 * to match. GroupOf supplies a group whose children have chosen states and kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "optiontree/opt_node.h"

namespace {

struct Child {
  int16_t state;
  int16_t kind;
};

// A group over children with the given states and kinds.
struct GroupOf {
  explicit GroupOf(const std::vector<Child>& children) : group("G", 0, 1) {
    for (const Child& c : children) {
      nodes.emplace_back(std::make_unique<TOptNode>("c", 0, c.state, c.kind));
      nodes.back()->Checked = 0;  // never read for children
      group.AddChild(nodes.back().get());
    }
  }
  // AddChild made the group an owner of nodes that the vector owns too. The list must be emptied
  // before the members are destroyed: nodes goes first, and the group would then delete its
  // children a second time.
  ~GroupOf() { group.Children.Reset(); }
  TOptNode group;
  std::vector<std::unique_ptr<TOptNode>> nodes;
};

}  // namespace

TEST(NodeStateTest, ChildlessNodeGivesItsOwnValueAndKind) {
  TOptNode item("i", 0, 1, KindNoBox);
  // Leaves Checked at 1 from the constructor, so the two fields disagree. The result of 1 shows
  // that a childless node answers from Checked, not from CheckState.
  item.CheckState = StateUnchecked;
  EXPECT_EQ(item.ComputeState(), 1);
  EXPECT_EQ(item.ComputeKind(), KindNoBox);
}

TEST(NodeStateTest, StateFollowsTheChildren) {
  struct Case {
    std::vector<int16_t> states;
    int16_t expected;
  };
  // One mixed child makes the group mixed, as does a blend of checked and unchecked. A value such
  // as 5 counts as neither unchecked nor mixed, so {5} alone gives StateChecked.
  for (const Case& k : std::vector<Case>{{{0, 0, 0}, StateUnchecked},
                                         {{1, 1}, StateChecked},
                                         {{1, 0}, StateMixed},
                                         {{0, 2, 0}, StateMixed},
                                         {{1, 2, 1}, StateMixed},
                                         {{1, 5, 1}, StateChecked},  // other values pass
                                         {{5}, StateChecked}}) {
    std::vector<Child> children;
    for (int16_t s : k.states) children.push_back({s, KindGreyed});
    GroupOf g(children);
    EXPECT_EQ(g.group.ComputeState(), k.expected) << ::testing::PrintToString(k.states);
  }
}

TEST(NodeStateTest, KindIsActiveIfAnyChildIsElseTheFirstChilds) {
  struct Case {
    std::vector<int16_t> kinds;
    int16_t expected;
  };
  // An active child wins from any position. Otherwise order decides: KindNoBox before KindGreyed
  // gives KindNoBox, and the reverse gives KindGreyed.
  for (const Case& k : std::vector<Case>{{{KindNoBox, KindNoBox}, KindNoBox},
                                         {{KindGreyed, KindActive}, KindActive},
                                         {{KindNoBox, KindGreyed, KindGreyed}, KindNoBox},
                                         {{KindGreyed, KindNoBox}, KindGreyed}}) {
    std::vector<Child> children;
    for (int16_t kind : k.kinds) children.push_back({StateUnchecked, kind});
    GroupOf g(children);
    EXPECT_EQ(g.group.ComputeKind(), k.expected) << ::testing::PrintToString(k.kinds);
  }
}

TEST(NodeStateTest, RecomputeStoresStateKindAndDerivesChecked) {
  struct Case {
    std::vector<Child> children;
    int16_t state, kind, checked;
  };
  // Checked becomes 1 for a mixed group as well as a checked one: children 1 and 0 store
  // StateMixed with Checked 1, while a single 0 stores Checked 0.
  for (const Case& k :
       std::vector<Case>{{{{1, KindActive}, {0, KindActive}}, StateMixed, KindActive, 1},
                         {{{0, KindGreyed}}, StateUnchecked, KindGreyed, 0},
                         {{{1, KindNoBox}}, StateChecked, KindNoBox, 1}}) {
    GroupOf g(k.children);
    g.group.Recompute();
    EXPECT_EQ(g.group.CheckState, k.state);
    EXPECT_EQ(g.group.Kind, k.kind);
    EXPECT_EQ(g.group.Checked, k.checked);
  }
}
