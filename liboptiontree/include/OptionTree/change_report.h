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
  std::vector<StateChange> changes;  // in the order the nodes first changed

  bool empty() const { return changes.empty(); }
};

}  // namespace OptionTree
