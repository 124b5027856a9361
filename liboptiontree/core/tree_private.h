#pragma once
// The data behind a Tree: the hidden root above the top-level nodes, the
// rules over the core's nodes, and the descriptions of the nodes that have one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "OptionTree/check_rules.h"
#include "OptionTree/tree.h"
#include "tree_nodes.h"

namespace OptionTree {

struct OPTIONTREE_NO_EXPORT Tree::Private {
  Private() { root.expanded = true; }

  bool contains(const Node* node) const;
  std::size_t depthOf(const Node* node) const;
  // Recomputes the node and its ancestors up to the first that keeps its
  // state, as building does: no exclusive clears.
  void recomputeUpwards(Node* node);
  // Adds delta to the visible rows below each expanded node from this one up.
  void addVisibleRows(Node* node, std::int64_t delta);
  void deleteBranch(Node* node);

  Node root;
  std::size_t nodeCount = 0;
  TreeNodes nodes;
  CheckRules<TreeNodes> rules{nodes};
  std::unordered_map<const Node*, std::string> descriptions;
};

}  // namespace OptionTree
