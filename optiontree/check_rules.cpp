// The check-state rules: setting a node carries down into its branch and up
// through its ancestors, exclusive nodes clear their siblings, and a click
// on a box reports every node that changed.

#include <algorithm>

#include "optiontree/opt_tree.h"

namespace {

// Marks a group as having its children cleared for the length of a scope.
class ClearingScope {
 public:
  ClearingScope(std::vector<const TOptNode*>& running, const TOptNode* parent) : Running(running) {
    Running.push_back(parent);
  }
  ~ClearingScope() { Running.pop_back(); }
  ClearingScope(const ClearingScope&) = delete;
  ClearingScope& operator=(const ClearingScope&) = delete;

 private:
  std::vector<const TOptNode*>& Running;
};

}  // namespace

void TOptTree::SetChecked(TOptNode* node, int16_t value, int16_t propagate) {
  node->Checked = value;
  if (node->CheckState == value) return;
  if (node->Kind == KindGreyed || node->Kind == KindNoBox) return;
  for (TOptNode* child = node->Children.First(); child != nullptr; child = child->Next)
    SetChecked(child, value, 0);
  // Siblings are cleared before the new state is stored, so their own walks
  // may pass the parent through an intermediate state.
  for (TOptNode* p = node; p != nullptr; p = p->Parent) {
    const int16_t state = p->ComputeState();
    if (p->Exclusive != 0 && state != StateUnchecked) ClearSiblings(p);
    if (p->CheckState == state) return;
    p->CheckState = state;
    p->Changed = 1;
    if (InvalidateChanged != 0) InvalidateNode(p);
    if (propagate == 0) return;
  }
}

void TOptTree::ClearSiblings(TOptNode* node) {
  const TOptNode* parent = node->Parent;
  if (parent == nullptr) return;
  // An exclusive sibling that stays set after its own clear (a greyed or
  // box-less checked child keeps it mixed) would clear this group again from
  // inside this loop: the node being set would lose its value half-way, and
  // two such siblings would clear each other without end. The clear already
  // running covers every sibling, so a nested one has nothing to add.
  if (std::find(ClearingParents.begin(), ClearingParents.end(), parent) != ClearingParents.end())
    return;
  const ClearingScope scope(ClearingParents, parent);
  for (TOptNode* child = parent->Children.First(); child != nullptr; child = child->Next)
    if (child != node) SetChecked(child, 0, 1);
}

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

void TOptTree::ForEachChanged(void (TOptTree::*action)(TOptNode*)) {
  for (TOptNode* node = FirstVisible(); node != nullptr; node = NextVisible(node))
    if (node->Changed != 0) (this->*action)(node);
}

void TOptTree::NotifyChanged(TOptNode* node) {
  NodeStateChanged(node);
  node->Changed = 0;
  NotifyAccessible(AccessibleEvent::StateChanged, node->LineIndex);
}
