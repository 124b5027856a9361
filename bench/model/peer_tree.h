#pragma once
// The peer: a QStandardItemModel of checkable, auto-tristate items, whose
// propagation a Qt developer writes by hand since the model leaves it to
// the application. On a user's change of an item's box it sets the whole
// branch below, then recomputes the ancestors from their children while
// they change, the item signals guarded against re-entry.

#include <QStandardItemModel>
#include <cstddef>

class PeerTree {
 public:
  explicit PeerTree(std::size_t size);
  PeerTree(const PeerTree&) = delete;
  PeerTree& operator=(const PeerTree&) = delete;

  QStandardItem* Root() const { return Model.item(0); }
  QStandardItem* DeepestLeaf() const { return Leaf; }
  QStandardItemModel* ItemModel() { return &Model; }
  // As a click on the box would.
  static void SetState(QStandardItem* item, Qt::CheckState state) { item->setCheckState(state); }

 private:
  void Propagate(QStandardItem* item);

  QStandardItemModel Model;
  QStandardItem* Leaf = nullptr;
  bool Propagating = false;
};
