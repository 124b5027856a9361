/*
 * Builds the program's data sets into an option tree and checks the labels, check states, box
 * kinds and descriptions that come out, with boxes and without. Each test fills the shared tree
 * through Build, which also lays it out, and then reads it by visible line, by line number or by
 * label. A test that builds twice clears the tree in between.
 */
#include "app/data_sets/data_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data_sets/my_opt_node.h"
#include "optiontree/opt_tree.h"
#include "tests/support/node_lookup.h"
#include "tests/support/recording_window_system.h"

namespace {

class DataSetsTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the nodes go while the window system is still in
  // place.
  ~DataSetsTest() override { Tree.Clear(); }

  void Build(void (*build)(TOptTree&, BoxStyle), BoxStyle boxes) {
    build(Tree, boxes);
    Tree.Layout();
  }

  // Children of collapsed groups are left out: the numbered groups give 10 lines although they
  // hold 10,000 items.
  std::vector<std::string> Lines() const {
    std::vector<std::string> labels;
    for (TOptNode* n = Tree.FirstVisible(); n; n = Tree.NextVisible(n))
      labels.emplace_back(n->Text);
    return labels;
  }

  TOptNode* Find(const std::string& label) const { return FindNode(Tree, label); }

  // The cast is unchecked: the node must not be null and must have been made as a TMyOptNode.
  static std::string DescriptionOf(const TOptNode* node) {
    return static_cast<const TMyOptNode*>(node)->Description;
  }

  // The order matters: Scope refers to System, and Tree, declared last, is constructed after both
  // and destroyed before them.
  RecordingWindowSystem System;
  WindowSystemScope Scope{System};
  TOptTree Tree{nullptr, 1, 1};
};

// What one node should show. The check fields hold for both box styles, the kind only with boxes;
// without them KindNoBox is expected.
struct NodeState {
  const char* Label;
  int16_t CheckState;
  int16_t Checked;
  int16_t KindWithBoxes;
};

TEST_F(DataSetsTest, ProductTreeOpensWithSixLinesAndDerivedGroupStates) {
  for (BoxStyle boxes : {BoxStyle::WithBoxes, BoxStyle::WithoutBoxes}) {
    Tree.Clear();
    Build(BuildProductTree, boxes);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Software Products", "Gridwell Calc for Windows",
                                                 "Penmark Writer", "Quillon Compiler",
                                                 "Choose One Utility", "Kestrix Compiler"}));
    for (const NodeState& s :
         {NodeState{"Software Products", StateMixed, 1, KindActive},
          NodeState{"Choose One Utility", StateMixed, 1, KindActive},
          NodeState{"Toolvane Desk", StateUnchecked, 0, KindActive},
          NodeState{"Quillon Compiler", StateChecked, 1, KindGreyed},
          NodeState{"Gridwell Calc for Windows", StateUnchecked, 0, KindActive},
          NodeState{"Daymark Planner", StateChecked, 1, KindActive}}) {
      // The lookup also reaches nodes inside collapsed groups: "Toolvane Desk" is checked here but
      // is not among the six visible lines.
      const TOptNode* node = Find(s.Label);
      ASSERT_NE(node, nullptr) << s.Label;
      EXPECT_EQ(node->CheckState, s.CheckState) << s.Label;
      EXPECT_EQ(node->Checked, s.Checked) << s.Label;
      EXPECT_EQ(node->Kind, boxes == BoxStyle::WithBoxes ? s.KindWithBoxes : KindNoBox) << s.Label;
    }
  }
  EXPECT_EQ(DescriptionOf(Find("Toolvane Desk")), "A set of handy utilities in one package");
  EXPECT_EQ(DescriptionOf(Find("Software Products")),
            "All software products available are listed here");
}

TEST_F(DataSetsTest, ProductListChecksSevenBoxesOnlyWithBoxes) {
  Build(BuildProductList, BoxStyle::WithBoxes);
  ASSERT_EQ(Lines().size(), 13u);
  std::vector<int> checked;
  for (TOptNode* n = Tree.FirstVisible(); n; n = Tree.NextVisible(n)) {
    EXPECT_EQ(n->Kind, KindActive);
    // LineIndex counts from 0 and the expected list from 1, so the node at index 3 is entered as
    // 4.
    if (n->CheckState == StateChecked) checked.push_back(n->LineIndex + 1);
  }
  EXPECT_EQ(checked, (std::vector<int>{1, 4, 6, 8, 10, 11, 13}));
  EXPECT_EQ(Lines()[4], "Contact Tray for Windows");
  EXPECT_EQ(DescriptionOf(Find("QIM")), "Online Service Information Manager");

  // Here the box style changes the states too: without boxes no product is checked, whereas the
  // product tree keeps its states either way.
  Tree.Clear();
  Build(BuildProductList, BoxStyle::WithoutBoxes);
  for (TOptNode* n = Tree.FirstVisible(); n; n = Tree.NextVisible(n)) {
    EXPECT_EQ(n->Kind, KindNoBox);
    EXPECT_EQ(n->CheckState, StateUnchecked);
  }
}

TEST_F(DataSetsTest, NumberedGroupsAreTenCheckedGroupsOfAThousand) {
  Build(BuildNumberedGroups, BoxStyle::WithBoxes);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines.front(), "    0-  999");
  EXPECT_EQ(lines.back(), " 9000- 9999");
  // With the groups collapsed the visible lines are just the roots, so stepping through siblings
  // visits all ten.
  for (TOptNode* g = Tree.FirstVisible(); g; g = g->Next) {
    EXPECT_EQ(g->CheckState, StateChecked);
    EXPECT_EQ(g->Checked, 1);
    EXPECT_EQ(g->Kind, KindActive);
    EXPECT_EQ(g->Children.Count(), 1000);
    EXPECT_EQ(DescriptionOf(g), g->Text);
  }
  for (TOptNode* g = Tree.Roots.First(); g; g = g->Next) g->Expanded = 1;
  Tree.Layout();
  EXPECT_EQ(Tree.LineCount, 10010);
  EXPECT_STREQ(Tree.NodeAtLine(1)->Text, "    0");
  EXPECT_STREQ(Tree.NodeAtLine(10009)->Text, " 9999");

  Tree.Clear();
  Build(BuildNumberedGroups, BoxStyle::WithoutBoxes);
  EXPECT_EQ(Tree.FirstVisible()->Kind, KindNoBox);
}

TEST_F(DataSetsTest, NumberedListRunsFromNode0ToNode9999) {
  Build(BuildNumberedList, BoxStyle::WithBoxes);
  // The list is flat, so a node's line is also its number.
  EXPECT_EQ(Tree.LineCount, 10000);
  EXPECT_STREQ(Tree.NodeAtLine(0)->Text, "Node 0");
  EXPECT_STREQ(Tree.NodeAtLine(9999)->Text, "Node 9999");
  EXPECT_EQ(DescriptionOf(Tree.NodeAtLine(42)), "Node 42");
  EXPECT_EQ(Tree.NodeAtLine(42)->CheckState, StateChecked);

  Tree.Clear();
  Build(BuildNumberedList, BoxStyle::WithoutBoxes);
  EXPECT_EQ(Tree.NodeAtLine(42)->Kind, KindNoBox);
  EXPECT_EQ(Tree.NodeAtLine(42)->CheckState, StateUnchecked);
}

}  // namespace
