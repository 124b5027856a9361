#pragma once
// The data of one node, behind the public Node handle. The core works on
// records; a Node handed out is always the base of one. The strings live
// apart, so that the records of siblings lie on adjacent cache lines.

#include <cstdint>
#include <string>

#include "OptionTree/node.h"
#include "child_list.h"

namespace OptionTree {

// What the rules and the report never read.
struct NodeTexts {
  std::string label;
  std::string key;
};

struct OPTIONTREE_NO_EXPORT NodeRecord final : Node {
  NodeRecord() = default;
  NodeRecord(const NodeAttributes& attributes, NodeTexts* nodeTexts);

  static NodeRecord* of(Node* node) { return static_cast<NodeRecord*>(node); }
  static const NodeRecord* of(const Node* node) { return static_cast<const NodeRecord*>(node); }

  // 64 bytes in all, so that a set reads one cache line of each node it
  // passes and no line of strings.
  NodeRecord* up = nullptr;  // the hidden root above the top-level nodes
  ChildList<NodeRecord> children;
  NodeTexts* texts = nullptr;  // null for the hidden root only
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

  // Null for the hidden root and beyond the last child.
  NodeRecord* childAt(std::size_t index) const {
    return index < children.size() ? children[index] : nullptr;
  }
  // Null for a top-level node.
  NodeRecord* parentRecord() const { return up != nullptr && up->up != nullptr ? up : nullptr; }
};

}  // namespace OptionTree
