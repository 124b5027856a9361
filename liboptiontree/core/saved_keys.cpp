// Saving the checked nodes as a list of keys, and setting a tree from one.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "tree_private.h"

namespace OptionTree {

namespace {

bool IsSaved(const Node* node, SaveMode mode) {
  if (node->key().empty() || node->kind() == NodeKind::Locked) return false;
  if (node->state() != CheckState::Checked) return false;
  return mode == SaveMode::EveryCheckedNode || !node->hasChildren();
}

}  // namespace

std::vector<std::string> Tree::checkedKeys(SaveMode mode) const {
  std::vector<std::string> keys;
  for (const Node* node = topLevel(0); node != nullptr; node = TreeNodes::following(node, true))
    if (IsSaved(node, mode)) keys.push_back(node->key());
  return keys;
}

RestoreResult Tree::restoreCheckedKeys(const std::vector<std::string>& keys) {
  RestoreResult result;
  std::unordered_multimap<std::string_view, Node*> byKey;
  std::vector<Node*> preOrder;
  preOrder.reserve(d->nodeCount);
  for (Node* node = topLevel(0); node != nullptr; node = TreeNodes::following(node, true)) {
    preOrder.push_back(node);
    if (!node->key().empty()) byKey.emplace(node->key(), node);
  }
  d->nodes.begin(nullptr);
  for (Node* node : preOrder) {
    if (node->hasChildren() || node->kind() != NodeKind::Checkable) continue;
    node->value = 0;
    if (node->checkState != CheckState::Unchecked) d->nodes.store(node, CheckState::Unchecked);
  }
  // Children come after their parent in pre-order, so the reverse order
  // recomputes every group from children that are already up to date.
  for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
    Node* node = *it;
    if (!node->hasChildren()) continue;
    const auto state = static_cast<CheckState>(TreeNodes::computeState(node));
    if (state != node->checkState) d->nodes.store(node, state);
  }
  for (const std::string& key : keys) {
    const auto [first, last] = byKey.equal_range(key);
    if (first == last) {
      result.unknownKeys.push_back(key);
      continue;
    }
    bool onlyLocked = true;
    for (auto it = first; it != last; ++it) {
      if (it->second->kind() == NodeKind::Locked) continue;
      onlyLocked = false;
      d->rules.setChecked(it->second, 1, true);
    }
    if (onlyLocked) result.lockedKeys.push_back(key);
  }
  result.report = d->nodes.finish();
  return result;
}

}  // namespace OptionTree
