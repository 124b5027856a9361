#pragma once
// One node of a Tree: its label, key, kind and state, its place among its
// siblings and whether its branch is expanded. Nodes are made, changed and
// deleted only by their Tree; callers read them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "OptionTree/check_state.h"
#include "OptionTree/optiontree_export.h"

namespace OptionTree {

// What a new node starts with.
struct NodeSpec {
  std::string label;  // UTF-8, any length
  std::string key;    // names the node in saved lists; empty: never saved
  NodeKind kind = NodeKind::Checkable;
  // The state while the node has no children; a node with children shows
  // what they give.
  CheckState state = CheckState::Unchecked;
  bool exclusive = false;  // checked or mixed, the node clears its siblings
  bool expanded = false;
};

class OPTIONTREE_EXPORT Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& label() const { return text; }
  const std::string& key() const { return name; }
  NodeKind kind() const { return nodeKind; }
  bool isExclusive() const { return exclusive; }
  CheckState state() const { return checkState; }
  bool isExpanded() const { return expanded; }

  // Null for a top-level node.
  Node* parent() const { return up != nullptr && up->up != nullptr ? up : nullptr; }
  std::size_t childCount() const { return children.size(); }
  bool hasChildren() const { return !children.empty(); }
  // Null beyond the last child.
  Node* child(std::size_t index) const {
    return index < children.size() ? children[index] : nullptr;
  }
  // The node's position among its parent's children (or the top-level nodes).
  std::size_t row() const { return position; }
  // How many lines the node's branch shows below it: 0 when collapsed.
  std::size_t visibleRowsBelow() const { return visibleBelow; }

 private:
  friend class Tree;
  friend struct TreeNodes;
  Node() = default;
  explicit Node(NodeSpec spec);

  Node* up = nullptr;  // the hidden root above the top-level nodes
  std::vector<Node*> children;
  std::string text;
  std::string name;
  std::uint32_t position = 0;
  std::uint32_t visibleBelow = 0;
  // Children per state, so that a recompute does not visit the children.
  std::uint32_t checkedChildren = 0;
  std::uint32_t mixedChildren = 0;
  // While a report is put together: 1 + the number of this node's
  // children's group in it, 0 otherwise.
  std::uint32_t reportGroup = 0;
  // The record of this node in the report of action reportAction.
  std::uint32_t reportSlot = 0;
  std::uint64_t reportAction = 0;
  CheckState checkState = CheckState::Unchecked;
  std::uint8_t value = 0;  // the value the next toggle inverts, as in a set
  NodeKind nodeKind = NodeKind::Checkable;
  bool exclusive = false;
  bool expanded = false;
};

}  // namespace OptionTree
