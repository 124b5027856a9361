#pragma once
// The data of one node, behind the public Node handle. The core works on
// records; a Node handed out is always the base of one.

#include <cstdint>
#include <string>
#include <vector>

#include "OptionTree/node.h"

namespace OptionTree {

struct OPTIONTREE_NO_EXPORT NodeRecord final : Node {
  NodeRecord() = default;
  explicit NodeRecord(NodeAttributes attributes);

  static NodeRecord* of(Node* node) { return static_cast<NodeRecord*>(node); }
  static const NodeRecord* of(const Node* node) { return static_cast<const NodeRecord*>(node); }

  // What the rules and the report touch comes first, in 64 bytes, so that
  // a set reads one cache line of each node it passes; the strings follow.
  NodeRecord* up = nullptr;  // the hidden root above the top-level nodes
  std::vector<NodeRecord*> children;
  std::uint32_t position = 0;
  // Children per state, so that a recompute does not visit the children.
  std::uint32_t checkedChildren = 0;
  std::uint32_t mixedChildren = 0;
  // While a report is put together: 1 + the number of this node's
  // children's group in it, 0 otherwise.
  std::uint32_t reportGroup = 0;
  // Where the report being put together notes this node, if that note names
  // it; a stale value from an earlier action points elsewhere.
  std::uint32_t reportSlot = 0;
  std::uint32_t visibleBelow = 0;
  CheckState checkState = CheckState::Unchecked;
  std::uint8_t value = 0;  // the value the next toggle inverts, as in a set
  NodeKind nodeKind = NodeKind::Checkable;
  bool exclusive = false;
  bool expanded = false;
  std::string text;
  std::string name;

  // Null for the hidden root and beyond the last child.
  NodeRecord* childAt(std::size_t index) const {
    return index < children.size() ? children[index] : nullptr;
  }
  // Null for a top-level node.
  NodeRecord* parentRecord() const { return up != nullptr && up->up != nullptr ? up : nullptr; }
};

}  // namespace OptionTree
