// The option tree's lines as a screen reader sees them.

#include "optiontree/opt_tree_accessible.h"

#include "optiontree/opt_tree.h"

namespace {

CheckMark MarkOf(int16_t state) {
  if (state == StateChecked) return CheckMark::Checked;
  if (state == StateMixed) return CheckMark::Mixed;
  return CheckMark::Unchecked;
}

// A greyed box offers the toggle too, so that a reader reads the line as a
// check box; the toggle then takes the path of a click on that box.
uint8_t ActionsOf(const TOptNode& node) {
  uint8_t actions = ActionBit(AccessibleAction::Select);
  if (node.Kind != KindNoBox) actions |= ActionBit(AccessibleAction::Toggle);
  if (node.Children.Count() != 0)
    actions |=
        ActionBit(node.Expanded != 0 ? AccessibleAction::Collapse : AccessibleAction::Expand);
  return actions;
}

// The part of the line that a click on would do the action; a click on a
// greyed box hits nothing.
int16_t PartFor(AccessibleAction action, const TOptNode& node) {
  switch (action) {
    case AccessibleAction::Toggle: return node.Kind == KindActive ? HitBox : HitNothing;
    case AccessibleAction::Expand:
    case AccessibleAction::Collapse: return HitButton;
    case AccessibleAction::Select: break;
  }
  return HitLabel;
}

}  // namespace

int TOptTreeAccessible::ItemCount() { return Tree.LineCount > 0 ? Tree.LineCount : 0; }

// One walk over the lines; a line's place among its siblings is one more than
// its previous sibling's, which the walk met before it at the same depth.
void TOptTreeAccessible::ListLines() {
  const size_t count = static_cast<size_t>(ItemCount());
  Lines.clear();
  Lines.reserve(count);
  std::vector<int> placeAtDepth;
  for (TOptNode* node = Tree.FirstVisible(); node != nullptr && Lines.size() < count;
       node = Tree.NextVisible(node)) {
    const size_t depth = static_cast<size_t>(node->Depth());
    placeAtDepth.resize(depth + 1);
    if (node->Prev == nullptr) placeAtDepth[depth] = 0;
    Lines.push_back({node, ++placeAtDepth[depth]});
  }
}

const TOptTreeAccessible::Line* TOptTreeAccessible::LineAt(int index) {
  if (index < 0 || index >= ItemCount()) return nullptr;
  if (Lines.empty()) ListLines();
  return static_cast<size_t>(index) < Lines.size() ? &Lines[static_cast<size_t>(index)] : nullptr;
}

AccessibleItem TOptTreeAccessible::Item(int index) {
  AccessibleItem item;
  const Line* line = LineAt(index);
  if (line == nullptr) return item;
  const TOptNode& node = *line->Node;
  item.Name = node.Text;
  item.Description = Tree.NodeDescription(node);
  item.Level = node.Depth() + 1;
  item.PositionInSet = line->PositionInSet;
  item.SetSize = node.Parent != nullptr ? node.Parent->Children.Count() : Tree.Roots.Count();
  item.Checkable = node.Kind != KindNoBox;
  item.ReadOnly = node.Kind == KindGreyed;
  item.Check = item.Checkable ? MarkOf(node.CheckState) : CheckMark::Unchecked;
  item.Expandable = node.Children.Count() != 0;
  item.Expanded = item.Expandable && node.Expanded != 0;
  item.Selected = Tree.IsSelected(&node);
  item.Actions = ActionsOf(node);
  return item;
}

// The selected node is a line only while every ancestor is expanded, and
// then its line number is current; no walk over the lines, as a click asks.
int TOptTreeAccessible::SelectedItem() {
  const TOptNode* selected = Tree.GetSelected();
  if (selected == nullptr || !IsVisible(selected)) return -1;
  return selected->LineIndex < ItemCount() ? selected->LineIndex : -1;
}

TRect TOptTreeAccessible::ItemBounds(int index) {
  const Line* line = LineAt(index);
  TRect rect;
  if (line == nullptr) return rect;
  Tree.LineRect(line->Node, rect);
  TRect start;
  if (line->Node->Kind == KindActive)
    Tree.BoxRect(line->Node, start);
  else
    Tree.TextRect(line->Node, start);
  rect.left = start.left;
  return rect;
}

// The line under the point from the line height alone, as a reader asks on
// every click and the lines may be ten thousand.
int TOptTreeAccessible::ItemAt(const TPoint& point) {
  if (Tree.LineHeight <= 0 || point.y < 0) return -1;
  const int64_t line = static_cast<int64_t>(Tree.TopLine) + point.y / Tree.LineHeight;
  if (line >= ItemCount()) return -1;
  const int index = static_cast<int>(line);
  return ItemBounds(index).Contains(point) ? index : -1;
}

// Refused (false) when no click on the part would do it: a greyed box's
// toggle takes the click's path all the same, which only takes the focus.
bool TOptTreeAccessible::DoAction(int index, AccessibleAction action) {
  const Line* line = LineAt(index);
  if (line == nullptr || (ActionsOf(*line->Node) & ActionBit(action)) == 0) return false;
  const int16_t part = PartFor(action, *line->Node);
  Tree.ClickOnPart(part, line->Node);
  return part != HitNothing;
}
