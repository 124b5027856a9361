/*
 * Fills an option tree with one of four constant data sets: a nested product tree, a flat product
 * list, ten groups of a thousand numbers, or ten thousand single nodes. Nodes are made with new
 * and handed over through AddChild and AddRoot. InitRoots comes before the first AddRoot,
 * InitChildren before a group's first child, and Recompute after its last. The box style decides
 * the node kind, so the same data serves with and without boxes.
 */
#include "app/data_sets.h"

#include <cstdint>
#include <cstdio>

#include "app/my_opt_node.h"
#include "app/product_rows.h"
#include "optiontree/opt_tree.h"

namespace {

using namespace product_rows;

TMyOptNode* Described(TMyOptNode* node, const ProductRow& row) {
  node->SetDescription(row.Description);
  return node;
}

TMyOptNode* Group(const ProductRow& row, int16_t exclusive, int16_t expanded) {
  auto* group = Described(new TMyOptNode(row.Label, exclusive, expanded), row);
  group->InitChildren();
  return group;
}

TMyOptNode* Item(const ProductRow& row, int16_t exclusive, int16_t checked, int16_t kind) {
  return Described(new TMyOptNode(row.Label, exclusive, checked, kind), row);
}

// Without boxes the wanted kind is dropped, so greyed and active items both become KindNoBox.
int16_t KindFor(BoxStyle boxes, int16_t kindWithBoxes) {
  return boxes == BoxStyle::WithBoxes ? kindWithBoxes : KindNoBox;
}

}  // namespace

void BuildProductTree(TOptTree& tree, BoxStyle boxes) {
  const int16_t active = KindFor(boxes, KindActive);
  const int16_t greyed = KindFor(boxes, KindGreyed);

  TMyOptNode* software = Group(SoftwareProducts, 0, 1);
  software->AddChild(Item(GridwellCalc, 0, 0, active));
  software->AddChild(Item(PenmarkWriter, 0, 1, active));
  software->AddChild(Item(QuillonCompiler, 0, 1, greyed));

  TMyOptNode* chooseOne = Group(ChooseOneUtility, 0, 0);
  // The four children of this group carry exclusive 1, and of these just Daymark Planner starts
  // checked.
  chooseOne->AddChild(Item(DaymarkPlanner, 1, 1, active));
  TMyOptNode* toolvane = Group(ToolvaneDesk, 1, 0);
  toolvane->AddChild(Item(ToolvaneDiskMedic, 0, 0, active));
  toolvane->AddChild(Item(DeskspanScreens, 0, 0, active));
  toolvane->AddChild(Item(ProfilePilot, 0, 0, active));
  // Groups are finished from the inside out: toolvane is recomputed before it joins chooseOne, and
  // chooseOne before it joins software.
  toolvane->Recompute();
  chooseOne->AddChild(toolvane);
  chooseOne->AddChild(Item(ContactTray, 1, 0, active));
  chooseOne->AddChild(Item(SweepoUninstaller, 1, 0, active));
  chooseOne->Recompute();
  software->AddChild(chooseOne);

  software->AddChild(Item(KestrixCompiler, 0, 1, active));
  software->Recompute();

  tree.InitRoots();
  tree.AddRoot(software);
}

void BuildProductList(TOptTree& tree, BoxStyle boxes) {
  struct Entry {
    const ProductRow& Row;
    int16_t CheckedWithBoxes;
  };
  static const Entry entries[] = {
      {GridwellCalc, 1},  {PenmarkWriter, 0},    {QuillonCompiler, 0}, {DaymarkPlanner, 1},
      {ContactTray, 0},   {KestrixCompiler, 1},  {DeployaInstaller, 0}, {PixelmillStudio, 1},
      {Tessra, 0},        {Havoq, 1},            {Layoutly, 1},        {Levyfix, 0},
      {Qim, 1},
  };
  const int16_t kind = KindFor(boxes, KindActive);
  tree.InitRoots();
  for (const Entry& e : entries) {
    // The table's column counts with boxes only: Gridwell Calc starts with 1 there and with 0
    // without boxes.
    const int16_t checked = boxes == BoxStyle::WithBoxes ? e.CheckedWithBoxes : 0;
    tree.AddRoot(Item(e.Row, 0, checked, kind));
  }
}

void BuildNumberedGroups(TOptTree& tree, BoxStyle boxes) {
  const int16_t kind = KindFor(boxes, KindActive);
  char label[TOptNode::TextSize];
  tree.InitRoots();
  for (int g = 0; g < 10; ++g) {
    // The buffer is rewritten for each label, so a node must take its own copy in its constructor.
    // For g = 3 the range is 3000 to 3999, each number padded to five characters.
    std::snprintf(label, sizeof label, "%5d-%5d", 1000 * g, 1000 * g + 999);
    auto* group = new TMyOptNode(label, 0, 0);
    group->InitChildren();
    for (int i = 0; i < 1000; ++i) {
      std::snprintf(label, sizeof label, "%5d", 1000 * g + i);
      // Checked is 1 in both box styles here, while BuildNumberedList sets it with boxes only.
      group->AddChild(new TMyOptNode(label, 0, 1, kind));
    }
    group->Recompute();
    tree.AddRoot(group);
  }
}

void BuildNumberedList(TOptTree& tree, BoxStyle boxes) {
  const int16_t kind = KindFor(boxes, KindActive);
  const int16_t checked = boxes == BoxStyle::WithBoxes ? 1 : 0;
  char label[TOptNode::TextSize];
  tree.InitRoots();
  for (int n = 0; n < 10000; ++n) {
    std::snprintf(label, sizeof label, "Node %d", n);
    tree.AddRoot(new TMyOptNode(label, 0, checked, kind));
  }
}
