// The visible rows of the expanded branches. Each node counts the rows its
// branch shows below it, so a lookup passes over whole branches at once.

#include "tree_private.h"

namespace OptionTree {

namespace {

std::size_t RowsOf(const Node* node) { return 1 + node->visibleRowsBelow(); }

// Whether each child of the node shows one row only, so that a row below the
// node is the child at that position: flat lists and levels of collapsed
// groups need no walk along the siblings.
bool ChildrenShowOneRowEach(const Node* node) {
  return node->visibleRowsBelow() == node->childCount();
}

}  // namespace

void Tree::setExpanded(Node* node, bool expanded) {
  if (!d->contains(node) || node->expanded == expanded) return;
  std::int64_t rows = 0;
  for (const Node* child : node->children) rows += static_cast<std::int64_t>(RowsOf(child));
  const std::int64_t delta = expanded ? rows : -static_cast<std::int64_t>(node->visibleBelow);
  node->expanded = expanded;
  node->visibleBelow = expanded ? static_cast<std::uint32_t>(rows) : 0;
  d->addVisibleRows(node->up, delta);
}

std::size_t Tree::visibleRowCount() const { return d->root.visibleBelow; }

Node* Tree::nodeAtVisibleRow(std::size_t row) const {
  const Node* above = &d->root;
  while (true) {
    if (ChildrenShowOneRowEach(above)) return above->child(row);
    const Node* into = nullptr;
    for (Node* child : above->children) {
      if (row == 0) return child;
      --row;
      if (row < child->visibleRowsBelow()) {
        into = child;
        break;
      }
      row -= child->visibleRowsBelow();
    }
    if (into == nullptr) return nullptr;
    above = into;
  }
}

std::optional<std::size_t> Tree::visibleRowOf(const Node* node) const {
  if (!d->contains(node) || node == &d->root) return std::nullopt;
  std::size_t row = 0;
  for (const Node* q = node; q->up != nullptr; q = q->up) {
    const Node* above = q->up;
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
  return d->contains(node) && node != &d->root ? TreeNodes::following(node, false) : nullptr;
}

Node* Tree::previousVisible(const Node* node) const {
  if (!d->contains(node) || node == &d->root) return nullptr;
  if (node->position == 0) return node->parent();
  Node* previous = node->up->children[node->position - 1];
  while (previous->expanded && previous->hasChildren()) previous = previous->children.back();
  return previous;
}

}  // namespace OptionTree
