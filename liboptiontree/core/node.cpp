/*
 * Gives the public Node handle its answers: each getter turns the handle back into the record it
 * is the base of and reads one field there, changing nothing. Label and key come from the separate
 * texts, which the hidden root does not have, so neither may be asked of it.
 */
#include "node_record.h"

namespace OptionTree {

namespace {

// Only a node with children can be mixed; a new node has none.
CheckState LeafState(CheckState state) {
  return state == CheckState::Checked ? CheckState::Checked : CheckState::Unchecked;
}

}  // namespace

// Members are initialised in the order the record declares them, and checkState stands before
// value there, so value sees the state already narrowed: a node asked to start mixed gets
// Unchecked and 0.
NodeRecord::NodeRecord(const NodeAttributes& attributes, NodeTexts* nodeTexts)
    : texts(nodeTexts),
      checkState(LeafState(attributes.state)),
      value(checkState == CheckState::Checked ? 1 : 0),
      nodeKind(attributes.kind),
      exclusive(attributes.exclusive),
      expanded(attributes.expanded) {}

const std::string& Node::label() const { return NodeRecord::of(this)->texts->label; }
const std::string& Node::key() const { return NodeRecord::of(this)->texts->key; }
NodeKind Node::kind() const { return NodeRecord::of(this)->nodeKind; }
bool Node::isExclusive() const { return NodeRecord::of(this)->exclusive; }
CheckState Node::state() const { return NodeRecord::of(this)->checkState; }
bool Node::isExpanded() const { return NodeRecord::of(this)->expanded; }
Node* Node::parent() const { return NodeRecord::of(this)->parentRecord(); }
std::size_t Node::childCount() const { return NodeRecord::of(this)->children.size(); }
bool Node::hasChildren() const { return !NodeRecord::of(this)->children.empty(); }
Node* Node::child(std::size_t index) const { return NodeRecord::of(this)->childAt(index); }
std::size_t Node::row() const { return NodeRecord::of(this)->position; }
std::size_t Node::visibleRowsBelow() const { return NodeRecord::of(this)->visibleBelow(); }

}  // namespace OptionTree
