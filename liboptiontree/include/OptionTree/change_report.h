#pragma once
// What one action changed: the node it started at and every node whose
// state differs afterwards, hidden ones included. A node that passed
// through another state and came back is not listed.

#include <vector>

#include "OptionTree/check_state.h"

namespace OptionTree {

class Node;

struct StateChange {
  Node* node;
  CheckState before;  // node->state() is the state after
};

struct ChangeReport {
  Node* origin = nullptr;
  // Children of one parent together, in row order, so that each run of
  // adjacent rows is told at once.
  std::vector<StateChange> changes;

  bool empty() const { return changes.empty(); }
};

}  // namespace OptionTree
