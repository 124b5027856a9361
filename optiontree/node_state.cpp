// How a group's check state and kind follow from its direct children.

#include "optiontree/opt_node.h"

int16_t TOptNode::ComputeState() const {
  if (Children.Count() == 0) return Checked;
  bool allChecked = true;
  bool allUnchecked = true;
  for (const TOptNode* child = Children.First(); child != nullptr; child = child->Next) {
    switch (child->CheckState) {
      case StateUnchecked: allChecked = false; break;
      case StateChecked: allUnchecked = false; break;
      case StateMixed: return StateMixed;
      default: break;
    }
  }
  if (allChecked) return StateChecked;
  if (allUnchecked) return StateUnchecked;
  return StateMixed;
}

int16_t TOptNode::ComputeKind() const {
  if (Children.Count() == 0) return Kind;
  for (const TOptNode* child = Children.First(); child != nullptr; child = child->Next)
    if (child->Kind == KindActive) return KindActive;
  return Children.First()->Kind;
}

void TOptNode::Recompute() {
  CheckState = ComputeState();
  Kind = ComputeKind();
  Checked = CheckState != StateUnchecked ? 1 : 0;
}
