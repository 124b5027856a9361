#pragma once
// What one action changed: the node it started at and every node whose
// state differs afterwards, hidden ones included. A node that passed
// through another state and came back is not listed.

#include <cstddef>
#include <vector>

#include "OptionTree/check_state.h"

namespace OptionTree {

class Node;

struct StateChange {
  Node* node;
  CheckState before;  // node->state() is the state after
};

// Adjacent rows under one parent that changed: changes[firstChange] and the
// ones after it, rows firstRow to lastRow, nodes firstNode to lastNode.
struct RowRun {
  Node* parent;  // null for top-level rows
  Node* firstNode;
  Node* lastNode;
  std::size_t firstRow;
  std::size_t lastRow;
  std::size_t firstChange;  // without the changes, how many come before the run
};

// What a report lists. A caller that needs to know which rows changed, but
// not the states before, may leave out the changes: a large set then
// writes a few bytes per run instead of a change per node.
enum class ReportDetail {
  ChangesAndRuns,
  RunsOnly,
};

struct ChangeReport {
  Node* origin = nullptr;
  // Children of one parent together, in row order, so that each run of
  // adjacent rows is told at once.
  std::vector<StateChange> changes;
  std::vector<RowRun> runs;  // the changes in runs of adjacent rows, in the same order

  bool empty() const { return runs.empty(); }
};

}  // namespace OptionTree
