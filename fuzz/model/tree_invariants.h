#pragma once
// What must hold in the tree after every event, whatever the event was.
//
// Lines: the visible nodes, found from the links alone, carry the numbers
// 0 .. LineCount - 1 in display order; MaxWidth is the largest RightEdge of
// them (0 for none); TopLine lies within 0 .. LineCount and TopNode is the
// node on it (null on LineCount); LeftOffset is not negative; the scroll bars
// show 0 .. MaxWidth and 0 .. LineCount with the thumbs at LeftOffset (as far
// as the range goes) and TopLine.
//
// Check states: a node with children shows the state its children give it
// (CheckState == ComputeState()). Every set that changes a child's state
// walks up and recomputes the parent, and a set that stops at a greyed or
// box-less group stops before its children too, so the two never part. A
// childless node differs: its ComputeState() is its Checked, which a set
// stores even where it stops. An active leaf therefore shows its Checked
// (both 0 or 1), while a greyed or box-less leaf keeps the state it was built
// with for good: a set stores its Checked and stops before its state, and no
// click reaches its box.
//
// Also: Selected is null or a node of the tree, and the wait cursor never
// outlasts the walk that showed it.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzz/model/tree_world.h"

class TreeInvariants {
 public:
  // Notes the nodes, which no event adds or removes, and the states that
  // the greyed and box-less leaves were built with.
  explicit TreeInvariants(const TOptTree& tree);

  // The first invariant that does not hold, or nothing; lines are the
  // visible nodes as DisplayOrder finds them.
  std::optional<std::string> Check(const TreeWorld& world, const std::vector<TOptNode*>& lines);

 private:
  // What a line's RightEdge depends on besides the tree's fixed settings.
  struct LineKey {
    const TOptNode* Node;
    int16_t Kind;
  };

  // The largest RightEdge of the lines, measured again only when a line or
  // the horizontal offset differs from the last time.
  int16_t WidestLine(const TOptTree& tree, const std::vector<TOptNode*>& lines);

  std::vector<TOptNode*> Nodes;
  std::unordered_map<const TOptNode*, int16_t> InertLeafStates;
  std::vector<LineKey> MeasuredLines;
  int16_t MeasuredOffset = 0;
  int16_t MeasuredWidest = 0;
  bool Measured = false;
};
