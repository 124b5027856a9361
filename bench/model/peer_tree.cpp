/*
 * Builds the items in node order and keeps their boxes consistent afterwards. The constructor
 * connects itemChanged last, once the tree stands in the model; from then on a changed box reaches
 * Propagate, which sets the branch below and then recomputes the ancestors. Propagating marks the
 * changes it makes itself.
 */
#include "bench/model/peer_tree.h"

#include <vector>

#include "bench/model/tree_shape.h"

namespace {

void SetBranch(QStandardItem* item, Qt::CheckState state) {
  for (int row = 0; row < item->rowCount(); ++row) {
    QStandardItem* child = item->child(row);
    // A child already in the state is skipped with its branch: a checked or unchecked item has
    // only descendants of its own state.
    if (child->checkState() == state) continue;
    child->setCheckState(state);
    SetBranch(child, state);
  }
}

Qt::CheckState FromChildren(const QStandardItem* item) {
  int checked = 0;
  for (int row = 0; row < item->rowCount(); ++row) {
    const Qt::CheckState state = item->child(row)->checkState();
    if (state == Qt::PartiallyChecked) return Qt::PartiallyChecked;
    if (state == Qt::Checked) ++checked;
  }
  // Ten of ten checked give checked, two of ten partial. An item without rows would count as
  // checked, but Propagate asks only about parents.
  if (checked == item->rowCount()) return Qt::Checked;
  return checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

}  // namespace

// The items are put together before the root joins the model, so that
// building sends the model no signal per item.
PeerTree::PeerTree(std::size_t size) {
  std::vector<QStandardItem*> items;
  items.reserve(size);
  for (std::size_t node = 0; node < size; ++node) {
    auto* item = new QStandardItem(QStringLiteral("Node %1").arg(node));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                   (HasChildren(node, size) ? Qt::ItemIsAutoTristate : Qt::NoItemFlags));
    item->setCheckState(Qt::Unchecked);
    if (node > 0) items[ParentOf(node)]->appendRow(item);
    items.push_back(item);
  }
  Leaf = items.back();
  Model.appendRow(items.front());
  QObject::connect(&Model, &QStandardItemModel::itemChanged,
                   [this](QStandardItem* item) { Propagate(item); });
}

void PeerTree::Propagate(QStandardItem* item) {
  if (Propagating) return;
  Propagating = true;
  const Qt::CheckState state = item->checkState();
  if (state != Qt::PartiallyChecked) SetBranch(item, state);
  for (QStandardItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
    const Qt::CheckState combined = FromChildren(parent);
    // An ancestor that keeps its state leaves those above it unchanged too.
    if (combined == parent->checkState()) break;
    parent->setCheckState(combined);
  }
  Propagating = false;
}
