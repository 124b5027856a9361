// The left mouse button: what a point lies on, and selecting, toggling or
// expanding accordingly.

#include <cstdint>

#include "optiontree/opt_tree.h"
#include "optiontree/opt_tree_accessible.h"

void TOptTree::EvLButtonDown(UINT, const TPoint& point) {
  SetFocus();
  TOptNode* node = nullptr;
  const int16_t part = HitTest(point, node);
  ActOnPart(part, node);
}

void TOptTree::ClickOnPart(int16_t part, TOptNode* node) {
  SetFocus();
  ActOnPart(part, node);
}

void TOptTree::ActOnPart(int16_t part, TOptNode* node) {
  switch (part) {
    case HitLabel: Select(node); break;
    case HitBox:
      Select(node);
      ToggleCheck(node);
      break;
    case HitButton:
      Select(node);
      ToggleExpand(node);
      break;
    default: break;
  }
}

int16_t TOptTree::HitTest(const TPoint& point, TOptNode*& node) const {
  if (!GetClientRect().Contains(point)) return HitNothing;
  // Lines without height hold no point.
  if (LineHeight <= 0) return HitNothing;
  // 64-bit: the point may be anywhere in a client area of any size.
  const int64_t line = static_cast<int64_t>(TopLine) + point.y / LineHeight;
  if (line < 0 || line >= LineCount) return HitNothing;
  TOptNode* found = NodeAtLine(static_cast<int16_t>(line));
  if (found == nullptr) return HitNothing;
  node = found;
  // The three parts never overlap, so at most one test succeeds.
  const LineRects parts = LinePartsOf(found);
  if (parts.Text.Contains(point)) return HitLabel;
  if (found->Kind == KindActive && parts.Box.Contains(point)) return HitBox;
  if (found->Children.Count() != 0 && parts.Button.Contains(point)) return HitButton;
  return HitNothing;
}

// Selecting the selected node again repeats everything, the hook included;
// the hook runs before the repaint and sees the new selection.
void TOptTree::Select(TOptNode* node) {
  if (node == nullptr) return;
  const int previousLine = Accessible->SelectedItem();
  if (Selected != nullptr) InvalidateNode(Selected);
  Selected = node;
  InvalidateNode(node);
  SelectionChanged(node);
  UpdateWindow();
  if (previousLine >= 0 && previousLine != node->LineIndex)
    NotifyAccessible(AccessibleEvent::SelectionLeft, previousLine);
  NotifyAccessible(AccessibleEvent::SelectionChanged, node->LineIndex);
}
