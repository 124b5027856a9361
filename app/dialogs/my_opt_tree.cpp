/*
 * Passes on the description held in a node, to a control of the parent window or to the caller.
 * The casts are unchecked, so the tree must hold TMyOptNode objects only.
 */
#include "app/dialogs/my_opt_tree.h"

#include "app/data_sets/my_opt_node.h"
#include "platform/winapi.h"
#include "resources/resource_ids.h"

TMyOptTree::TMyOptTree(TWindow* parent, int16_t leafMarkers, int16_t invalidateChanged)
    : TOptTree(parent, leafMarkers, invalidateChanged) {}

void TMyOptTree::SelectionChanged(TOptNode* node) {
  const HWND dialog = ::GetParent(HWindow);
  ::SetWindowText(::GetDlgItem(dialog, IDC_DESCRIPTION),
                  static_cast<TMyOptNode*>(node)->Description);
}

// Points into the node itself, so the result lasts no longer than the node.
const char* TMyOptTree::NodeDescription(const TOptNode& node) const {
  return static_cast<const TMyOptNode&>(node).Description;
}
