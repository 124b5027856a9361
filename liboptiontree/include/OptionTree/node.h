#pragma once
// One node of a Tree: its label, key, kind and state, its place among its
// siblings and whether its branch is expanded. Nodes are made, changed and
// deleted only by their Tree; callers read them.

#include <cstddef>
#include <string>

#include "OptionTree/check_state.h"
#include "OptionTree/optiontree_export.h"

namespace OptionTree {

// What a new node starts with.
struct NodeAttributes {
  std::string label;  // UTF-8, any length
  std::string key;    // names the node in saved lists; empty: never saved
  NodeKind kind = NodeKind::Checkable;
  // The state while the node has no children; a node with children shows
  // what they give.
  CheckState state = CheckState::Unchecked;
  bool exclusive = false;  // checked or mixed, the node clears its siblings
  bool expanded = false;
};

// A handle: the node's data lives in a record of the library's own, so that
// a later release can change it without breaking the ABI.
class OPTIONTREE_EXPORT Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& label() const;
  const std::string& key() const;
  NodeKind kind() const;
  bool isExclusive() const;
  CheckState state() const;
  bool isExpanded() const;

  // Null for a top-level node.
  Node* parent() const;
  std::size_t childCount() const;
  bool hasChildren() const;
  // Null beyond the last child.
  Node* child(std::size_t index) const;
  // The node's position among its parent's children (or the top-level nodes).
  std::size_t row() const;
  // How many lines the node's branch shows below it: 0 when collapsed.
  std::size_t visibleRowsBelow() const;

 private:
  friend struct NodeRecord;
  Node() = default;
};

}  // namespace OptionTree
