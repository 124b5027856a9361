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

  // 32 bytes in all, so that a set reads half a cache line of each node it
  // passes and no line of strings; what only parents count lies with their
  // children.
  NodeRecord* up = nullptr;  // the hidden root above the top-level nodes
  ChildList<NodeRecord> children;
  NodeTexts* texts = nullptr;  // null for the hidden root only
  std::uint32_t position = 0;
  CheckState checkState = CheckState::Unchecked;
  std::uint8_t value = 0;  // the value the next toggle inverts, as in a set
  NodeKind nodeKind = NodeKind::Checkable;
  bool exclusive : 1 = false;
  bool expanded : 1 = false;

  // Null for the hidden root and beyond the last child.
  NodeRecord* childAt(std::size_t index) const {
    return index < children.size() ? children[index] : nullptr;
  }
  std::uint32_t visibleBelow() const { return children.counts().visibleBelow; }

  // Null for a top-level node.
  NodeRecord* parentRecord() const { return up != nullptr && up->up != nullptr ? up : nullptr; }
};

}  // namespace OptionTree
