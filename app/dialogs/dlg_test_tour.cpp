/*
 * Sends up to three mouse clicks to the option tree of a test dialog: on a collapsed group's
 * button, an active item's box and the text of one line. Each target is looked up just before its
 * click, since an earlier click may have moved the lines. A target that is absent or out of view
 * is skipped.
 */
#include "app/dialogs/dlg_test_tour.h"

#include "app/dialogs/dlg_test.h"
#include "platform/winapi.h"
#include "platform/window_system.h"

namespace {

bool IsCollapsedGroup(const TOptNode& node) { return node.Children.Count() > 0 && !node.Expanded; }

// Greyed items and those without a box do not count, so a dialog without boxes gets no box click.
bool IsActiveItem(const TOptNode& node) {
  return node.Children.Count() == 0 && node.Kind == KindActive;
}

TOptNode* FirstVisible(const TOptTree& tree, bool (*wanted)(const TOptNode&)) {
  for (TOptNode* node = tree.FirstVisible(); node != nullptr; node = tree.NextVisible(node))
    if (wanted(*node)) return node;
  return nullptr;
}

// A click in the middle of a part of a node's line, if that is in view.
void Click(TOptTree& tree, const TOptNode* node,
           void (TOptTree::*part)(const TOptNode*, TRect&) const) {
  if (node == nullptr) return;
  TRect rect;
  (tree.*part)(node, rect);
  const TPoint middle = Centre(rect);
  if (rect.IsEmpty() || !tree.GetClientRect().Contains(middle)) return;
  // SendMessage returns after the tree has handled the click, so the next lookup sees its result.
  SendMessage(tree.HWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
}

}  // namespace

void ClickThroughTestDialog(HWND dialog) {
  // Gives null for a window that is not a test dialog, and then nothing is clicked.
  auto* test = dynamic_cast<TDlgTest*>(TheWindowSystem().GetWindowObject(dialog));
  if (test == nullptr) return;
  TOptTree& tree = *test->OptTree;
  Click(tree, FirstVisible(tree, IsCollapsedGroup), &TOptTree::ButtonRect);
  // In the numbered groups every item starts inside a collapsed group, so this needs the click
  // before it.
  Click(tree, FirstVisible(tree, IsActiveItem), &TOptTree::BoxRect);
  Click(tree, tree.NodeAtLine(2), &TOptTree::TextRect);
}
