// Saving the checked nodes as a list of keys, and setting a tree from one.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "tree_private.h"

namespace OptionTree {

namespace {

// Nodes without a key cannot be found again, and restoring passes locked ones by, so neither is
// saved. Outside EveryCheckedNode only checked leaves count.
bool IsSaved(const NodeRecord* node, SaveMode mode) {
  if (node->texts->key.empty() || node->nodeKind == NodeKind::Locked) return false;
  if (node->checkState != CheckState::Checked) return false;
  return mode == SaveMode::EveryCheckedNode || node->children.empty();
}

}  // namespace

std::vector<std::string> Tree::checkedKeys(SaveMode mode) const {
  std::vector<std::string> keys;
  // Starts below the hidden root, whose texts are null and would be read by IsSaved; an empty tree
  // gives null here and so no keys.
  for (const NodeRecord* node = d->root.childAt(0); node != nullptr;
       node = TreeNodes::following(node, true))
    if (IsSaved(node, mode)) keys.push_back(node->texts->key);
  return keys;
}

RestoreResult Tree::restoreCheckedKeys(const std::vector<std::string>& keys) {
  RestoreResult result;
  // Several nodes may share a key, and each of them is set. The views point into the nodes' own
  // strings, so no key is copied.
  std::unordered_multimap<std::string_view, NodeRecord*> byKey;
  std::vector<NodeRecord*> preOrder;
  preOrder.reserve(d->nodeCount);
  for (NodeRecord* node = d->root.childAt(0); node != nullptr;
       node = TreeNodes::following(node, true)) {
    preOrder.push_back(node);
    if (!node->texts->key.empty()) byKey.emplace(node->texts->key, node);
  }
  d->nodes.begin(nullptr, d->nodeCount);
  for (NodeRecord* node : preOrder) {
    if (!node->children.empty() || node->nodeKind != NodeKind::Checkable) continue;
    // Reset even where the leaf is already unchecked, because the next toggle inverts value and
    // not the state.
    node->value = 0;
    if (node->checkState != CheckState::Unchecked) d->nodes.store(node, CheckState::Unchecked);
  }
  // Children come after their parent in pre-order, so the reverse order
  // recomputes every group from children that are already up to date.
  for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
    NodeRecord* node = *it;
    // The kind is not asked here, so locked parents are recomputed too.
    if (node->children.empty()) continue;
    const auto state = static_cast<CheckState>(TreeNodes::computeState(node));
    if (state != node->checkState) d->nodes.store(node, state);
  }
  for (const std::string& key : keys) {
    const auto [first, last] = byKey.equal_range(key);
    if (first == last) {
      result.unknownKeys.push_back(key);
      continue;
    }
    // Stays true only if every node with this key is locked; one locked and one checkable node
    // sharing a key set the second and report nothing. A key listed twice is handled twice, so an
    // unknown one is also reported twice.
    bool onlyLocked = true;
    for (auto it = first; it != last; ++it) {
      if (it->second->nodeKind == NodeKind::Locked) continue;
      onlyLocked = false;
      d->rules.setChecked(it->second, 1, true);
    }
    if (onlyLocked) result.lockedKeys.push_back(key);
  }
  result.report = d->nodes.finish();
  return result;
}

}  // namespace OptionTree
