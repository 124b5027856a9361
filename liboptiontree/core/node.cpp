#include "OptionTree/node.h"

#include <utility>

namespace OptionTree {

namespace {

// Only a node with children can be mixed; a new node has none.
CheckState LeafState(CheckState state) {
  return state == CheckState::Checked ? CheckState::Checked : CheckState::Unchecked;
}

}  // namespace

Node::Node(NodeSpec spec)
    : text(std::move(spec.label)),
      name(std::move(spec.key)),
      checkState(LeafState(spec.state)),
      value(checkState == CheckState::Checked ? 1 : 0),
      nodeKind(spec.kind),
      exclusive(spec.exclusive),
      expanded(spec.expanded) {}

}  // namespace OptionTree
