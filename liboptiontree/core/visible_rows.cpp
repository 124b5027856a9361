// The visible rows of the expanded branches. Each node counts the rows its
// branch shows below it, so a lookup passes over whole branches at once.

#include "tree_private.h"

namespace OptionTree {

namespace {

std::size_t RowsOf(const NodeRecord* node) { return 1 + node->visibleBelow(); }

// Whether each child of the node shows one row only, so that a row below the
// node is the child at that position: flat lists and levels of collapsed
// groups need no walk along the siblings.
bool ChildrenShowOneRowEach(const NodeRecord* node) {
  return node->visibleBelow() == node->children.size();
}

}  // namespace

void Tree::setExpanded(Node* node, bool expanded) {
  if (!d->contains(node)) return;
  NodeRecord* record = NodeRecord::of(node);
  if (record->expanded == expanded) return;
  // A collapsed node counts no rows below it, so only an expand visits the
  // children.
  const auto before = static_cast<std::int64_t>(record->visibleBelow());
  std::int64_t after = 0;
  if (expanded)
    for (const NodeRecord* child : record->children)
      after += static_cast<std::int64_t>(RowsOf(child));
  record->expanded = expanded;
  record->children.setVisibleBelow(static_cast<std::uint32_t>(after));
  d->addVisibleRows(record->up, after - before);
}

std::size_t Tree::visibleRowCount() const { return d->root.visibleBelow(); }

Node* Tree::nodeAtVisibleRow(std::size_t row) const {
  const NodeRecord* above = &d->root;
  while (true) {
    if (ChildrenShowOneRowEach(above)) return above->childAt(row);
    const NodeRecord* into = nullptr;
    for (NodeRecord* child : above->children) {
      if (row == 0) return child;
      --row;
      if (row < child->visibleBelow()) {
        into = child;
        break;
      }
      row -= child->visibleBelow();
    }
    if (into == nullptr) return nullptr;
    above = into;
  }
}

std::optional<std::size_t> Tree::visibleRowOf(const Node* node) const {
  if (!d->contains(node) || node == &d->root) return std::nullopt;
  std::size_t row = 0;
  for (const NodeRecord* q = NodeRecord::of(node); q->up != nullptr; q = q->up) {
    const NodeRecord* above = q->up;
    if (!above->expanded) return std::nullopt;
    if (ChildrenShowOneRowEach(above))
      row += q->position;
    else
      for (std::size_t i = 0; i < q->position; ++i) row += RowsOf(above->children[i]);
    if (above != &d->root) ++row;
  }
  return row;
}

Node* Tree::nextVisible(const Node* node) const {
  return d->contains(node) && node != &d->root ? TreeNodes::following(NodeRecord::of(node), false)
                                               : nullptr;
}

Node* Tree::previousVisible(const Node* node) const {
  if (!d->contains(node) || node == &d->root) return nullptr;
  const NodeRecord* record = NodeRecord::of(node);
  if (record->position == 0) return record->parentRecord();
  NodeRecord* previous = record->up->children[record->position - 1];
  while (previous->expanded && !previous->children.empty()) previous = previous->children.back();
  return previous;
}

}  // namespace OptionTree
