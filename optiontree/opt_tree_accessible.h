#pragma once
// What an option tree tells a screen reader: one item per visible line, with
// the node's label, depth, place among its siblings, description, check box
// and branch, and actions that take the path of a click on the line's parts.
// A line's bounds begin where a click on it acts: at an active box, else at
// the label.
// A reader asks line by line, so the lines are listed once per layout and
// kept until the tree's lines change.

#include <string>
#include <vector>

#include "platform/accessible_content.h"

class TOptTree;
class TOptNode;

class TOptTreeAccessible final : public AccessibleContent {
 public:
  explicit TOptTreeAccessible(TOptTree& tree) : Tree(tree) {}

  std::string Name() const override { return "Options"; }
  int ItemCount() override;
  AccessibleItem Item(int index) override;
  int SelectedItem() override;
  TRect ItemBounds(int index) override;
  int ItemAt(const TPoint& point) override;
  bool DoAction(int index, AccessibleAction action) override;

  // Forgets the listed lines: the tree renumbered, expanded, collapsed or
  // deleted its nodes.
  void LinesChanged() { Lines.clear(); }

 private:
  struct Line {
    TOptNode* Node;
    int PositionInSet;
  };

  // The listed line, or null for an index out of range.
  const Line* LineAt(int index);
  void ListLines();

  TOptTree& Tree;
  std::vector<Line> Lines;
};
