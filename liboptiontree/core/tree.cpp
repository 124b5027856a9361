// Building a tree: appending and removing nodes and branches, with the
// counts that the rules and the visible rows keep per node.

#include <algorithm>
#include <utility>
#include <vector>

#include "tree_private.h"

namespace OptionTree {

Tree::Tree() : d(std::make_unique<Private>()) {}

Tree::~Tree() { clear(); }

bool Tree::Private::contains(const Node* node) const {
  if (node == nullptr) return false;
  while (node->up != nullptr) node = node->up;
  return node == &root;
}

std::size_t Tree::Private::depthOf(const Node* node) const {
  std::size_t depth = 0;
  for (; node != &root; node = node->up) ++depth;
  return depth;
}

void Tree::Private::recomputeUpwards(Node* node) {
  for (; node != &root; node = node->up) {
    const auto state = static_cast<CheckState>(TreeNodes::computeState(node));
    if (state == node->checkState) return;
    nodes.store(node, state);
  }
}

void Tree::Private::addVisibleRows(Node* node, std::int64_t delta) {
  for (; node != nullptr && node->expanded; node = node->up)
    node->visibleBelow = static_cast<std::uint32_t>(node->visibleBelow + delta);
}

void Tree::Private::deleteBranch(Node* node) {
  // Without recursion, so that no depth of tree can exhaust the stack.
  std::vector<Node*> pending{node};
  while (!pending.empty()) {
    Node* next = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), next->children.begin(), next->children.end());
    if (!descriptions.empty()) descriptions.erase(next);
    delete next;
    --nodeCount;
  }
}

bool Tree::acceptsChild(const Node* parent) const {
  return parent == nullptr || (d->contains(parent) && d->depthOf(parent) < MaxDepth);
}

Node* Tree::append(Node* parent, NodeSpec spec, ChangeReport* changes) {
  if (!acceptsChild(parent)) return nullptr;
  Node* above = parent != nullptr ? parent : &d->root;
  auto* node = new Node(std::move(spec));
  node->up = above;
  node->position = static_cast<std::uint32_t>(above->children.size());
  above->children.push_back(node);
  ++d->nodeCount;
  TreeNodes::count(above, node->checkState);
  d->addVisibleRows(above, 1);
  d->nodes.begin(node);
  d->recomputeUpwards(above);
  ChangeReport report = d->nodes.finish();
  if (changes != nullptr) *changes = std::move(report);
  return node;
}

void Tree::removeBranch(Node* node, ChangeReport* changes) {
  if (node == &d->root || !d->contains(node)) return;
  Node* above = node->up;
  TreeNodes::uncount(above, node->checkState);
  d->addVisibleRows(above, -(1 + static_cast<std::int64_t>(node->visibleBelow)));
  above->children.erase(above->children.begin() + node->position);
  for (std::size_t i = node->position; i < above->children.size(); ++i)
    above->children[i]->position = static_cast<std::uint32_t>(i);
  // A node that loses its last child shows its own value again: checked
  // only if it showed checked.
  if (above->children.empty()) above->value = above->checkState == CheckState::Checked ? 1 : 0;
  d->nodes.begin(above != &d->root ? above : nullptr);
  d->deleteBranch(node);
  d->recomputeUpwards(above);
  ChangeReport report = d->nodes.finish();
  if (changes != nullptr) *changes = std::move(report);
}

void Tree::clear() {
  std::vector<Node*> top;
  top.swap(d->root.children);
  for (Node* node : top) d->deleteBranch(node);
  d->root.visibleBelow = 0;
  d->root.checkedChildren = 0;
  d->root.mixedChildren = 0;
  d->descriptions.clear();
}

std::size_t Tree::topLevelCount() const { return d->root.children.size(); }

Node* Tree::topLevel(std::size_t index) const { return d->root.child(index); }

std::size_t Tree::nodeCount() const { return d->nodeCount; }

Node* Tree::findByKey(std::string_view key) const {
  for (Node* node = topLevel(0); node != nullptr; node = TreeNodes::following(node, true))
    if (node->key() == key) return node;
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
  static const std::string none;
  const auto found = d->descriptions.find(node);
  return found != d->descriptions.end() ? found->second : none;
}

}  // namespace OptionTree
