#pragma once
// The two views measured side by side, each a top-level window of the same
// size on its own model: OptionTreeWidget over OptionTreeModel, and
// QTreeView (uniform row heights, no header) over QStandardItemModel; and
// the floor of an open that both pay.

#include <QStandardItemModel>
#include <QTreeView>

#include "OptionTree/option_tree_model.h"
#include "OptionTree/option_tree_widget.h"

struct OptionTreeSide {
  static constexpr const char* Name = "OptionTreeWidget";
  OptionTreeSide();
  void build(int groups);
  void open();  // the model set; the first branch is expanded in the model already
  QModelIndex root() const;
  void expandAll();
  void check(const QModelIndex& index);
  void toggle(const QModelIndex& index);

  OptionTreeModel model;
  OptionTreeWidget view;
};

struct PeerSide {
  static constexpr const char* Name = "QTreeView";
  PeerSide();
  void build(int groups);
  void open();  // the model set and the first branch expanded
  QModelIndex root() const;
  void expandAll();
  void check(const QModelIndex& index);
  void toggle(const QModelIndex& index);

  QStandardItemModel model;
  QTreeView view;
};

// The least an open costs in this window whatever the view: a bare scroll
// area with the same frame, background and scroll bar, ranged over as many
// rows as the tree shows, whose paint draws no row. It builds our tree
// too, unread, so that its open starts from the same state of the caches.
class BareScrollArea final : public QAbstractScrollArea {
 public:
  BareScrollArea();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

struct FloorSide {
  static constexpr const char* Name = "bare scroll area";
  FloorSide();
  void build(int groups);
  void open();  // the scroll range set for the tree's rows

  OptionTreeModel model;
  BareScrollArea view;
};

// Shows the view at the benchmark's size and lets every pending event pass.
void ShowAndSettle(QAbstractScrollArea& view);
// Paints the viewport now, as a user's screen would show the change, and
// delivers whatever the paint posted.
void PaintNow(QAbstractScrollArea& view);
