/*
 * Lists a tree's nodes in pre-order from the First and Next links, either all of them or only
 * those whose ancestors are all expanded.
 */
#include "fuzz/model/display_order.h"

#include <algorithm>
#include <cstddef>

namespace {

// With an explicit stack: the capacity sets are wide, fuzzed trees may be deep.
std::vector<TOptNode*> PreOrder(const TOptTree& tree, bool visibleOnly) {
  std::vector<TOptNode*> order;
  std::vector<TOptNode*> pending;
  const auto pushList = [&pending](const NodeList& list) {
    const size_t first = pending.size();
    for (TOptNode* node = list.First(); node != nullptr; node = node->Next) pending.push_back(node);
    // The stack gives back its last entry first, so the part just pushed is reversed: roots A, B
    // lie as B, A, and A's children come off before B.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  };
  pushList(tree.Roots);
  while (!pending.empty()) {
    TOptNode* node = pending.back();
    pending.pop_back();
    order.push_back(node);
    if (!visibleOnly || node->Expanded != 0) pushList(node->Children);
  }
  return order;
}

}  // namespace

std::vector<TOptNode*> DisplayOrder(const TOptTree& tree) { return PreOrder(tree, true); }

std::vector<TOptNode*> AllNodes(const TOptTree& tree) { return PreOrder(tree, false); }
