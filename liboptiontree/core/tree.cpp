// Building a tree: appending and removing nodes and branches, with the
// counts that the rules and the visible rows keep per node.

#include <algorithm>
#include <utility>
#include <vector>

#include "tree_private.h"

namespace OptionTree {

Tree::Tree() : d(std::make_unique<Private>()) {}

// The slabs hold nodes as plain bytes, so freeing a slab runs no node destructor; clear destroys
// them first.
Tree::~Tree() { clear(); }

// Climbs to the topmost node and compares it with this tree's hidden root. The root itself passes,
// so removeBranch tests for it separately. The climb reads the node, so a pointer that is not null
// must be to a live one.
bool Tree::Private::contains(const Node* node) const {
  if (node == nullptr) return false;
  const NodeRecord* record = NodeRecord::of(node);
  while (record->up != nullptr) record = record->up;
  return record == &root;
}

// A top-level node has depth 1. The node must belong to this tree, or the climb would run past a
// null parent.
std::size_t Tree::Private::depthOf(const NodeRecord* node) const {
  std::size_t depth = 0;
  for (; node != &root; node = node->up) ++depth;
  return depth;
}

void Tree::Private::recomputeUpwards(NodeRecord* node) {
  for (; node != &root; node = node->up) {
    const auto state = static_cast<CheckState>(TreeNodes::computeState(node));
    // A parent's state follows from its children's states alone, so once one stays the same,
    // nothing above it can change.
    if (state == node->checkState) return;
    nodes.store(node, state);
  }
}

void Tree::Private::addVisibleRows(NodeRecord* node, std::int64_t delta) {
  // A collapsed node counts no rows below it, so a change beneath it stays hidden from its
  // ancestors.
  for (; node != nullptr && node->expanded; node = node->up)
    node->children.setVisibleBelow(static_cast<std::uint32_t>(node->visibleBelow() + delta));
}

void Tree::Private::deleteBranch(NodeRecord* node) {
  // Without recursion, so that no depth of tree can exhaust the stack.
  std::vector<NodeRecord*> pending{node};
  while (!pending.empty()) {
    NodeRecord* next = pending.back();
    pending.pop_back();
    // The children are noted before destroyNode, as the list belongs to the node being destroyed.
    pending.insert(pending.end(), next->children.begin(), next->children.end());
    // Descriptions are keyed by address and slots are used again, so an entry left here could turn
    // up on a later node.
    if (!descriptions.empty()) descriptions.erase(next);
    destroyNode(next);
    --nodeCount;
  }
}

bool Tree::acceptsChild(const Node* parent) const {
  return parent == nullptr ||
         (d->contains(parent) && d->depthOf(NodeRecord::of(parent)) < MaxDepth);
}

Node* Tree::append(Node* parent, NodeAttributes attributes, ChangeReport* changes) {
  if (!acceptsChild(parent)) return nullptr;
  NodeRecord* above = parent != nullptr ? NodeRecord::of(parent) : &d->root;
  NodeRecord* node = d->makeNode(std::move(attributes));
  node->up = above;
  node->position = static_cast<std::uint32_t>(above->children.size());
  above->children.push_back(node);
  ++d->nodeCount;
  // Must precede recomputeUpwards, which reads these counts: an unchecked leaf added beside one
  // checked leaf gives 1 of 2, so the group turns mixed.
  TreeNodes::count(above, node->checkState);
  d->addVisibleRows(above, 1);
  d->nodes.begin(node, d->nodeCount);
  d->recomputeUpwards(above);
  ChangeReport report = d->nodes.finish();
  if (changes != nullptr) *changes = std::move(report);
  return node;
}

void Tree::removeBranch(Node* node, ChangeReport* changes) {
  if (node == &d->root || !d->contains(node)) return;
  NodeRecord* record = NodeRecord::of(node);
  NodeRecord* above = record->up;
  TreeNodes::uncount(above, record->checkState);
  // A branch with 3 visible rows below its top node takes away 4. The record is read here, before
  // deleteBranch destroys it.
  d->addVisibleRows(above, -(1 + static_cast<std::int64_t>(record->visibleBelow())));
  above->children.erase(record->position);
  // A position is the index in the parent's child list, which nextSibling relies on, so the
  // siblings behind the gap move down by one.
  for (std::size_t i = record->position; i < above->children.size(); ++i)
    above->children[i]->position = static_cast<std::uint32_t>(i);
  // A node that loses its last child shows its own value again: checked
  // only if it showed checked.
  if (above->children.empty()) above->value = above->checkState == CheckState::Checked ? 1 : 0;
  d->nodes.begin(above != &d->root ? above : nullptr, d->nodeCount);
  d->deleteBranch(record);
  d->recomputeUpwards(above);
  ChangeReport report = d->nodes.finish();
  if (changes != nullptr) *changes = std::move(report);
}

void Tree::clear() {
  const ChildList<NodeRecord> top = std::move(d->root.children);
  for (NodeRecord* node : top) d->deleteBranch(node);
  d->descriptions.clear();
  d->releaseSlabs();
}

std::size_t Tree::topLevelCount() const { return d->root.children.size(); }

Node* Tree::topLevel(std::size_t index) const { return d->root.childAt(index); }

std::size_t Tree::nodeCount() const { return d->nodeCount; }

// Walks the tree in pre-order, collapsed branches included; of several nodes with the same key the
// first is returned.
Node* Tree::findByKey(std::string_view key) const {
  for (NodeRecord* node = d->root.childAt(0); node != nullptr;
       node = TreeNodes::following(node, true))
    if (node->texts->key == key) return node;
  return nullptr;
}

void Tree::setDescription(Node* node, std::string text) {
  if (!d->contains(node)) return;
  if (text.empty())
    d->descriptions.erase(node);
  else
    d->descriptions[node] = std::move(text);
}

const std::string& Tree::description(const Node* node) const {
  // Static, so that the reference returned for a node without a description outlives the call.
  static const std::string none;
  const auto found = d->descriptions.find(node);
  return found != d->descriptions.end() ? found->second : none;
}

}  // namespace OptionTree
