// The check-state rules on the classic nodes (the shared rules of the
// component's core), and the report of a click on a box: every visible node
// that changed, in line order.

#include <algorithm>

#include "optiontree/opt_tree.h"

namespace {

// Whether every node is on a line of its own number, so that the numbers
// give the line order.
bool NumberedApart(const std::vector<TOptNode*>& lineOrder) {
  for (std::size_t i = 0; i < lineOrder.size(); ++i) {
    const int16_t line = lineOrder[i]->LineIndex;
    // The last number is shared by every line beyond it.
    if (line < 0 || line == INT16_MAX) return false;
    if (i > 0 && lineOrder[i - 1]->LineIndex == line) return false;
  }
  return true;
}

}  // namespace

void ClassicNodes::storeState(TOptNode* node, int state) {
  node->CheckState = static_cast<int16_t>(state);
  if (node->Changed == 0) Tree.ChangedNodes.push_back(node);
  node->Changed = 1;
  if (Tree.InvalidateChanged != 0) Tree.InvalidateNode(node);
}

void TOptTree::SetChecked(TOptNode* node, int16_t value, int16_t propagate) {
  Rules.setChecked(node, value, propagate != 0);
}

void TOptTree::ClearSiblings(TOptNode* node) { Rules.clearSiblings(node); }

void TOptTree::ToggleCheck(TOptNode* node) {
  if (node->Checked == 0)
    SetChecked(node, 1, 1);
  else if (node->Checked == 1)
    SetChecked(node, 0, 1);
  ForEachChanged(&TOptTree::NotifyChanged);
  CheckChanged();
  if (InvalidateChanged == 0) Invalidate(true);
  UpdateWindow();
}

// Visits the marked nodes rather than every line. Their line numbers give
// the order while they are all numbered apart; otherwise the lines are
// walked as they stand.
void TOptTree::ForEachChanged(void (TOptTree::*action)(TOptNode*)) {
  std::erase_if(ChangedNodes, [](const TOptNode* node) { return node->Changed == 0; });
  std::vector<TOptNode*> due;
  std::copy_if(ChangedNodes.begin(), ChangedNodes.end(), std::back_inserter(due), IsVisible);
  std::sort(due.begin(), due.end(),
            [](const TOptNode* a, const TOptNode* b) { return a->LineIndex < b->LineIndex; });
  if (!NumberedApart(due)) {
    due.clear();
    for (TOptNode* node = FirstVisible(); node != nullptr; node = NextVisible(node))
      if (node->Changed != 0) due.push_back(node);
  }
  for (TOptNode* node : due) (this->*action)(node);
  std::erase_if(ChangedNodes, [](const TOptNode* node) { return node->Changed == 0; });
}

void TOptTree::NotifyChanged(TOptNode* node) {
  NodeStateChanged(node);
  node->Changed = 0;
  NotifyAccessible(AccessibleEvent::StateChanged, node->LineIndex);
}
