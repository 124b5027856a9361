#pragma once
// The data behind a Tree: the hidden root above the top-level nodes, the
// slabs its nodes live in, the rules over the core's nodes, and the
// descriptions of the nodes that have one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "OptionTree/check_rules.h"
#include "OptionTree/tree.h"
#include "tree_nodes.h"

namespace OptionTree {

struct OPTIONTREE_NO_EXPORT Tree::Private {
  Private() { root.expanded = true; }

  bool contains(const Node* node) const;
  std::size_t depthOf(const NodeRecord* node) const;
  // Recomputes the node and its ancestors up to the first that keeps its
  // state, as building does: no exclusive clears.
  void recomputeUpwards(NodeRecord* node);
  // Adds delta to the visible rows below each expanded node from this one up.
  void addVisibleRows(NodeRecord* node, std::int64_t delta);
  void deleteBranch(NodeRecord* node);

  // Nodes are made in slabs of aligned half-line slots, so that a set
  // reads half a line of each node and nodes made one after the other lie
  // side by side; their strings go to a slot of the same number in a slab
  // of their own. A deleted node's slots are used again.
  struct alignas(32) NodeSlot {
    alignas(NodeRecord) std::byte bytes[sizeof(NodeRecord)];
  };
  static_assert(sizeof(NodeSlot) == 32, "two nodes share a cache line");
  struct TextSlot {
    alignas(NodeTexts) std::byte bytes[sizeof(NodeTexts)];
  };
  struct Slab {
    std::unique_ptr<NodeSlot[]> nodes;
    std::unique_ptr<TextSlot[]> texts;
  };
  struct FreeSlot {
    NodeSlot* node;
    TextSlot* texts;
  };
  NodeRecord* makeNode(NodeAttributes attributes);
  void destroyNode(NodeRecord* node);
  // Once no node is left.
  void releaseSlabs();

  NodeRecord root;
  std::vector<Slab> slabs;
  std::size_t lastSlabSize = 0;
  std::size_t lastSlabUsed = 0;
  std::vector<FreeSlot> freeSlots;
  std::size_t nodeCount = 0;
  TreeNodes nodes;
  CheckRules<TreeNodes> rules{nodes};
  std::unordered_map<const Node*, std::string> descriptions;
};

}  // namespace OptionTree
