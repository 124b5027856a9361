#include "widget_sides.h"

#include <QCoreApplication>

#include "bench_trees.h"

void ShowAndSettle(QAbstractScrollArea& view) {
  view.resize(400, 600);
  view.show();
  PaintNow(view);
}

void PaintNow(QAbstractScrollArea& view) {
  QCoreApplication::sendPostedEvents();
  view.viewport()->repaint();
  QCoreApplication::processEvents();
}

OptionTreeSide::OptionTreeSide() { ShowAndSettle(view); }

void OptionTreeSide::build(int groups) { BuildOptionTree(model, groups); }

void OptionTreeSide::open() { view.setModel(&model); }

QModelIndex OptionTreeSide::root() const { return model.index(0, 0); }

void OptionTreeSide::expandAll() { view.expandAll(); }

void OptionTreeSide::check(const QModelIndex& index) {
  model.setData(index, Qt::Checked, Qt::CheckStateRole);
}

void OptionTreeSide::toggle(const QModelIndex& index) { view.toggle(index); }

PeerSide::PeerSide() {
  view.setUniformRowHeights(true);
  view.setHeaderHidden(true);
  ShowAndSettle(view);
}

void PeerSide::build(int groups) { BuildPeer(model, groups); }

void PeerSide::open() {
  view.setModel(&model);
  const QModelIndex group = model.index(0, 0, root());
  view.expand(root());
  view.expand(group);
  view.expand(model.index(0, 0, group));
}

QModelIndex PeerSide::root() const { return model.index(0, 0); }

void PeerSide::expandAll() { view.expandAll(); }

void PeerSide::check(const QModelIndex& index) {
  SetPeerCheckState(model, model.itemFromIndex(index), Qt::Checked);
}

void PeerSide::toggle(const QModelIndex& index) {
  QStandardItem* item = model.itemFromIndex(index);
  SetPeerCheckState(model, item, item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
