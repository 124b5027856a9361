#pragma once
// The state behind OptionTreeWidget, shared with its accessible interfaces.

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <cstddef>
#include <optional>

#include "OptionTree/option_tree_widget.h"
#include "OptionTree/tree.h"
#include "row_geometry.h"
#include "row_painter.h"

// The child at this row of parent, or the top-level node when parent is
// null; null beyond the last.
inline const OptionTree::Node* ChildOf(const OptionTree::Tree& tree, const OptionTree::Node* parent,
                                       std::size_t row) {
  return parent != nullptr ? parent->child(row) : tree.topLevel(row);
}

// How many ancestors the node has: 0 for a top-level node.
inline int DepthOf(const OptionTree::Node* node) {
  int depth = 0;
  for (const OptionTree::Node* up = node->parent(); up != nullptr; up = up->parent()) ++depth;
  return depth;
}

struct OptionTreeWidget::Private {
  explicit Private(OptionTreeWidget& widget) : q(widget) {}

  const OptionTree::Tree* tree() const { return model ? &model->tree() : nullptr; }
  const OptionTree::Node* nodeOf(const QModelIndex& index) const;
  QModelIndex indexOf(const OptionTree::Node* node) const;
  std::size_t rowCount() const;
  const OptionTree::Node* nodeAtRow(std::size_t row) const;
  std::optional<std::size_t> rowOf(const OptionTree::Node* node) const;
  std::size_t firstRowInSight() const;
  int rowsPerPage() const;
  bool isInSight(std::size_t row) const;

  RowGeometry geometryOf(const OptionTree::Node* node, int top) const;
  // The row's geometry where it lies now; none when it is hidden.
  std::optional<RowGeometry> placedGeometryOf(const OptionTree::Node* node) const;
  RowLook lookOf(const OptionTree::Node* node) const;
  const OptionTree::Node* nodeAt(const QPoint& point) const;
  RowPart partAt(const OptionTree::Node* node, const QPoint& point) const;

  void updateMetrics();
  void updateScrollRange();
  // Asks for a paint of the viewport for a change to the rows from changed
  // on, unless one is asked for already or the rows do not show.
  void repaintFor(const QModelIndex& changed);
  void scrollToRow(std::size_t row);
  void setCurrent(const OptionTree::Node* node);
  void moveToRow(std::size_t row);
  void toggle(const OptionTree::Node* node);
  // Through the model, so that every view hears of it; told to listeners
  // only when announce is set.
  void setExpanded(const OptionTree::Node* node, bool expanded, bool announce);
  void expandAncestors(const OptionTree::Node* node);
  void runKey(const QKeyEvent& event);

  void connectModel();
  void disconnectModel();
  // Passes the model's check-state reports on while the widget's own
  // signal has receivers.
  void updateForwarding();
  void forgetCurrentInside(const QModelIndex& parent, int first, int last);
  void onExpandedChanged(const QModelIndex& index, bool expanded);
  void onModelReset();
  void onModelGone();

  OptionTreeWidget& q;
  QPointer<OptionTreeModel> model;
  QList<QMetaObject::Connection> connections;
  QMetaObject::Connection forwarding;
  const OptionTree::Node* current = nullptr;
  int requestedIndentation = 20;
  RowMetrics metrics;
  RowCaches paintCaches;
  // Set while expandAll and its kin run, which update once at their end.
  bool batch = false;
  // Set from a change's paint request until the next paint: every change
  // before it is painted by that paint.
  bool repaintPending = false;
};
