/*
 * Puts two tree views and a bare scroll area behind the same calls, so that one set of timers can
 * drive them. Constructors show the window while it is still empty; build then fills the model,
 * and open makes the view reflect it, so build comes first.
 */
#include "widget_sides.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "bench_trees.h"

void ShowAndSettle(QAbstractScrollArea& view) {
  view.resize(400, 600);
  view.show();
  PaintNow(view);
}

void PaintNow(QAbstractScrollArea& view) {
  // Posted events, such as layout requests, go first so that the paint sees their result. repaint
  // then paints at once instead of queuing, and processEvents handles what came of it.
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
  // Expands the root, its first group and that group's first child, after setModel because the
  // view must already own these rows.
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
  // A partly checked item is not Checked, so it turns Checked too.
  SetPeerCheckState(model, item, item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

BareScrollArea::BareScrollArea() {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void BareScrollArea::paintEvent(QPaintEvent*) { QPainter painter(viewport()); }

FloorSide::FloorSide() { ShowAndSettle(view); }

void FloorSide::build(int groups) { BuildOptionTree(model, groups); }

void FloorSide::open() {
  // Rows of the font's height and a margin, as the widget's.
  const int page = std::max(1, view.viewport()->height() / (view.fontMetrics().height() + 4));
  const auto rows = static_cast<int>(model.tree().visibleRowCount());
  // With 100 rows and a page of 30 the range is 0 to 70; when all rows fit, it is 0 to 0.
  view.verticalScrollBar()->setRange(0, std::max(0, rows - page));
  view.verticalScrollBar()->setPageStep(page);
  view.viewport()->update();
}
