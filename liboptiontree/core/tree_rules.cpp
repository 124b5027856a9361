// Setting and toggling nodes by the rules, one change report per action.

#include "tree_private.h"

namespace OptionTree {

ChangeReport Tree::setState(Node* node, CheckState state, ReportDetail detail) {
  NodeRecord* record = NodeRecord::of(node);
  d->nodes.begin(record, d->nodeCount);
  if (state != CheckState::Mixed && d->contains(node))
    d->rules.setChecked(record, state == CheckState::Checked ? 1 : 0, true);
  return d->nodes.finish(detail);
}

ChangeReport Tree::toggle(Node* node, ReportDetail detail) {
  if (node == nullptr) return {};
  if (NodeRecord::of(node)->checkState == CheckState::Checked)
    return setState(node, CheckState::Unchecked, detail);
  ChangeReport report = setState(node, CheckState::Checked, detail);
  // A mixed node whose checkable part is all checked already: a toggle that
  // did nothing would leave the user no way to clear it.
  if (report.empty() && NodeRecord::of(node)->checkState == CheckState::Mixed)
    report = setState(node, CheckState::Unchecked, detail);
  return report;
}

}  // namespace OptionTree
