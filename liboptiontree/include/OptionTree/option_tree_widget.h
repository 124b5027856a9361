#pragma once
// A scrolling view of an OptionTreeModel with uniform rows that lays out and
// paints only the rows in sight, so that its cost does not grow with the
// tree. Boxes, radio marks, expanders, selection, text and focus come from
// the widget's style, palette and font.
//
// Keys: Up, Down, Home, End, Page Up and Page Down move the current row;
// Right expands a collapsed row or goes to the first child of an expanded
// one; Left collapses an expanded row or goes to the parent; Space toggles
// the current row's box by the rules (nothing for locked and box-less rows);
// + expands, - collapses, * expands the current row's whole branch.
//
// Mouse: a press on the box toggles it, on the expander expands or
// collapses, anywhere else on the row makes it current. A double click on
// the label expands or collapses; a double click on the box is two presses
// on it and toggles it twice, so the box ends as it began (and one on the
// expander expands and collapses again).

#include <QAbstractScrollArea>
#include <QModelIndex>
#include <memory>

#include "OptionTree/option_tree_model.h"
#include "OptionTree/optiontree_export.h"

/// A fast, keyboard- and screen-reader-friendly view of an OptionTreeModel.
class OPTIONTREE_EXPORT OptionTreeWidget : public QAbstractScrollArea {
  Q_OBJECT
  /// The row that keys act on, shown selected; invalid when there is none.
  Q_PROPERTY(
      QModelIndex currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
  /// The horizontal distance in pixels between a row and its children.
  Q_PROPERTY(int indentation READ indentation WRITE setIndentation)
  /// The height in pixels of every row, from the font and the style.
  Q_PROPERTY(int rowHeight READ rowHeight)

 public:
  /// An empty view; give it a model with setModel().
  explicit OptionTreeWidget(QWidget* parent = nullptr);
  ~OptionTreeWidget() override;

  /// Shows this model (not owned; null shows nothing). The current row is reset.
  void setModel(OptionTreeModel* model);
  /// The model shown, or null.
  OptionTreeModel* model() const;

  /// The current row, or an invalid index.
  QModelIndex currentIndex() const;
  /// Makes a row current, expanding its ancestors and scrolling it into
  /// sight; an index of another model, or invalid, clears the current row.
  void setCurrentIndex(const QModelIndex& index);

  /// The distance between a row and its children, in pixels.
  int indentation() const;
  /// Sets the distance between a row and its children (at least the
  /// expander's size).
  void setIndentation(int pixels);
  /// The height of every row, in pixels.
  int rowHeight() const;

  /// The row shown at this point of the viewport, or an invalid index.
  QModelIndex indexAt(const QPoint& point) const;
  /// The row's rectangle in viewport coordinates; empty when it is hidden
  /// under a collapsed ancestor.
  QRect visualRect(const QModelIndex& index) const;
  /// Where the row's box is, in viewport coordinates; empty for box-less rows.
  QRect checkBoxRect(const QModelIndex& index) const;
  /// Where the row's expander is, in viewport coordinates; empty for rows
  /// without children.
  QRect expanderRect(const QModelIndex& index) const;
  /// Scrolls so that the row is in sight, expanding its ancestors.
  void scrollTo(const QModelIndex& index);

  /// Whether the row shows its children.
  bool isExpanded(const QModelIndex& index) const;

 public slots:
  /// Toggles the row's box by the rules, as Space does; nothing for locked
  /// and box-less rows.
  void toggle(const QModelIndex& index);
  /// Shows the row's children.
  void expand(const QModelIndex& index);
  /// Hides the row's children.
  void collapse(const QModelIndex& index);
  /// Expands every row with children (without an expanded signal per row).
  void expandAll();
  /// Collapses every row (without a collapsed signal per row).
  void collapseAll();
  /// Expands the row and every row of its branch (one expanded signal, for
  /// the row).
  void expandRecursively(const QModelIndex& index);

 signals:
  /// The current row moved from previous to current.
  void currentIndexChanged(const QModelIndex& current, const QModelIndex& previous);
  /// A row was expanded through expand(), a key or a click.
  void expanded(const QModelIndex& index);
  /// A row was collapsed through collapse(), a key or a click.
  void collapsed(const QModelIndex& index);
  /// The model's report of one action that changed check states.
  void checkStatesChanged(const OptionTreeChange& change);

 protected:
  /// Paints the rows in sight.
  void paintEvent(QPaintEvent* event) override;
  /// Handles the keys of the header's key map.
  void keyPressEvent(QKeyEvent* event) override;
  /// Toggles, expands or selects by where the press lands.
  void mousePressEvent(QMouseEvent* event) override;
  /// Expands or collapses on the label; elsewhere its presses did the work.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  /// Keeps the scroll range in step with the viewport.
  void resizeEvent(QResizeEvent* event) override;
  /// Repaints the focus frame.
  void focusInEvent(QFocusEvent* event) override;
  /// Repaints without the focus frame.
  void focusOutEvent(QFocusEvent* event) override;
  /// Picks up font, palette and style changes.
  void changeEvent(QEvent* event) override;
  /// Repaints after scrolling.
  void scrollContentsBy(int dx, int dy) override;
  /// Where a viewport event lands, for tooltips.
  bool viewportEvent(QEvent* event) override;
  /// Starts passing the model's check-state reports on once someone listens.
  void connectNotify(const QMetaMethod& signal) override;
  /// Stops passing them on when nobody listens any more.
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
  friend class OptionTreeWidgetAccessible;
  friend class OptionRowAccessible;
};
