/*
 * Presents the option tree to Qt's accessibility layer as one tree interface with a flat list of
 * row interfaces below it. A factory makes the tree interface; that one makes a row on demand,
 * registers it with QAccessible and remembers its id under the node's address. Rows keep no copy
 * of what they show: each query reads the node, the model and the widget's private view at that
 * moment. The Announce functions go the other way, from widget to reader, and do nothing while no
 * reader is active. Because nodes are held by bare pointer, the remembered rows must be forgotten
 * before their nodes go away.
 */
#include "accessible_option_tree.h"

#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "option_tree_widget_private.h"

using OptionTree::CheckState;
using OptionTree::Node;
using OptionTree::NodeKind;

namespace {

const QString ToggleAction = QStringLiteral("toggle");
const QString ExpandAction = QStringLiteral("expand");
const QString CollapseAction = QStringLiteral("collapse");

// Qt calls the factory with the names of the object's class and then its base classes, so a
// subclass of the widget is served too. Null leaves the object to other factories.
QAccessibleInterface* CreateAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(OptionTreeWidget::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<OptionTreeWidget*>(object);
  return widget != nullptr ? new OptionTreeWidgetAccessible(widget) : nullptr;
}

// The widget's interface when a reader is listening; null otherwise, so that
// a silent desktop pays nothing.
OptionTreeWidgetAccessible* ListenedTo(OptionTreeWidget& widget) {
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<OptionTreeWidgetAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}

// A top-level node has no parent to ask, so its siblings are counted by the tree.
std::size_t SiblingCount(const OptionTree::Tree& tree, const Node* node) {
  return node->parent() != nullptr ? node->parent()->childCount() : tree.topLevelCount();
}

// What Qt 6.4's AT-SPI bridge does not pass on, said where readers read it:
// that an unchecked row has a box at all (the bridge drops the checkable
// state), the row's level and its place among its siblings.
QString DroppedByTheBridge(const OptionTree::Tree& tree, const Node* node) {
  // A row without a box must not be called unchecked, and the checked and mixed states need no
  // words here. An unchecked node at depth 1 and row 1 among three siblings gives "not checked,
  // level 2, 2 of 3".
  const bool emptyBox = node->kind() != NodeKind::NoBox && node->state() == CheckState::Unchecked;
  return (emptyBox ? QStringLiteral("not checked, ") : QString()) +
         QStringLiteral("level %1, %2 of %3")
             .arg(DepthOf(node) + 1)
             .arg(node->row() + 1)
             .arg(SiblingCount(tree, node));
}

// The flags in changed say which states differ, not what they are now; a reader asks state() for
// the values. A null row is accepted so that callers can pass on the result of knownRowOf
// unchecked.
void UpdateStates(QAccessibleInterface* row, QAccessible::State changed) {
  if (row == nullptr) return;
  QAccessibleStateChangeEvent event(row, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallOptionTreeAccessibility() {
  // The static initialiser runs once, so the factory is installed a single time however many
  // widgets call this.
  static const bool installed = [] {
    QAccessible::installFactory(CreateAccessible);
    return true;
  }();
  (void)installed;
}

OptionTreeWidgetAccessible::OptionTreeWidgetAccessible(OptionTreeWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Tree) {}

OptionTreeWidgetAccessible::~OptionTreeWidgetAccessible() { forgetRows(); }

OptionTreeWidget* OptionTreeWidgetAccessible::tree() const {
  return static_cast<OptionTreeWidget*>(widget());
}

OptionTreeWidget::Private& OptionTreeWidgetAccessible::view() const { return *tree()->d; }

int OptionTreeWidgetAccessible::childCount() const {
  // Qt counts children with an int, so a larger row count is capped instead of wrapping to a
  // negative number.
  return static_cast<int>(std::min<std::size_t>(view().rowCount(), INT_MAX));
}

QAccessibleInterface* OptionTreeWidgetAccessible::child(int index) const {
  // The sign is tested before the cast, since -1 would become a huge row number.
  return index >= 0 ? rowOf(view().nodeAtRow(static_cast<std::size_t>(index))) : nullptr;
}

int OptionTreeWidgetAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* row = dynamic_cast<const OptionRowAccessible*>(child);
  // Rows of another widget have another parent interface and are turned away here. A row that is
  // known but not currently displayed, such as one under a collapsed group, gets -1 from the
  // lookup below.
  if (row == nullptr || row->parent() != this) return -1;
  const std::optional<std::size_t> found = view().rowOf(row->rowNode());
  return found && *found < INT_MAX ? static_cast<int>(*found) : -1;
}

QAccessibleInterface* OptionTreeWidgetAccessible::childAt(int x, int y) const {
  // Readers pass screen coordinates, while the view finds rows in those of the viewport.
  return rowOf(view().nodeAt(tree()->viewport()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* OptionTreeWidgetAccessible::focusChild() const {
  // The keyboard focus belongs to the widget as a whole; the current row stands in for it.
  return tree()->hasFocus() ? rowOf(view().current) : nullptr;
}

QAccessibleInterface* OptionTreeWidgetAccessible::rowOf(const Node* node) const {
  if (node == nullptr) return nullptr;
  if (QAccessibleInterface* known = knownRowOf(node)) return known;
  auto* row = new OptionRowAccessible(tree(), node);
  // Registering hands the interface to QAccessible, which gives back the id. Only the id is kept,
  // so a later lookup goes through QAccessible and not through a pointer that may have been
  // deleted.
  rows.emplace(node, QAccessible::registerAccessibleInterface(row));
  return row;
}

QAccessibleInterface* OptionTreeWidgetAccessible::knownRowOf(const Node* node) const {
  const auto found = rows.find(node);
  return found != rows.end() ? QAccessible::accessibleInterface(found->second) : nullptr;
}

void OptionTreeWidgetAccessible::announceStates(const Node* parent, int first, int last,
                                                QAccessible::State changed) const {
  // An invalid index has row -1; this keeps it from being cast to a huge unsigned number.
  if (first < 0 || last < first) return;
  const auto lowest = static_cast<std::size_t>(first);
  const auto highest = static_cast<std::size_t>(last);
  // Gathered first: announcing may let a reader ask for rows, which changes
  // the known ones.
  std::vector<std::pair<std::size_t, QAccessible::Id>> told;
  // Chooses the shorter walk. With 20 known rows, a change of rows 0 to 999 scans the 20 (20 <=
  // 999), while a change of rows 3 to 4 looks up just those two nodes (20 > 1).
  if (rows.size() <= highest - lowest) {
    for (const auto& [node, id] : rows)
      if (node->parent() == parent && node->row() >= lowest && node->row() <= highest)
        told.emplace_back(node->row(), id);
    // The map has no useful order; sorting by row announces from top to bottom, as the other
    // branch does by itself.
    std::sort(told.begin(), told.end());
  } else {
    const OptionTree::Tree& nodes = *view().tree();
    for (std::size_t row = lowest; row <= highest; ++row) {
      if (const auto found = rows.find(ChildOf(nodes, parent, row)); found != rows.end())
        told.emplace_back(row, found->second);
    }
  }
  // Each id is resolved only now, because a reader's reaction to one event may have dropped later
  // rows; those come back null and are skipped.
  for (const auto& [row, id] : told) UpdateStates(QAccessible::accessibleInterface(id), changed);
}

void OptionTreeWidgetAccessible::forgetRows() {
  // The tree interface answers for the rows it registered: it deletes them here, also from its
  // destructor. Once the map is cleared, the next query makes new ones.
  for (const auto& [node, id] : rows) QAccessible::deleteAccessibleInterface(id);
  rows.clear();
}

QModelIndex OptionRowAccessible::index() const {
  return isValid() ? owner->model()->indexOf(shown) : QModelIndex();
}

QWindow* OptionRowAccessible::window() const {
  return owner ? owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* OptionRowAccessible::parent() const {
  // Qt hands out the same cached interface for a widget on each query, which is what lets
  // indexOfChild compare parents by pointer.
  return owner ? QAccessible::queryAccessibleInterface(owner.data()) : nullptr;
}

QString OptionRowAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  if (type == QAccessible::Name) return QString::fromStdString(shown->label());
  if (type != QAccessible::Description) return {};
  const OptionTree::Tree& tree = owner->model()->tree();
  const QString dropped = DroppedByTheBridge(tree, shown);
  const QString description = QString::fromStdString(tree.description(shown));
  // The node's own description comes first, for example "Used in menus; level 2, 1 of 2".
  return description.isEmpty() ? dropped : description + QStringLiteral("; ") + dropped;
}

QRect OptionRowAccessible::rect() const {
  if (!isValid()) return {};
  const QRect row = owner->visualRect(index());
  // An empty rectangle is returned as it is; mapping its corner to the screen would give a place
  // to a row that has none.
  return row.isEmpty() ? QRect() : QRect(owner->viewport()->mapToGlobal(row.topLeft()), row.size());
}

QAccessible::Role OptionRowAccessible::role() const {
  return isValid() && shown->isExclusive() ? QAccessible::RadioButton : QAccessible::TreeItem;
}

QAccessible::State OptionRowAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const OptionTreeWidget::Private& view = *owner->d;
  const std::optional<std::size_t> row = view.rowOf(shown);
  // invisible means that the row is not among the displayed ones; offscreen also covers a row
  // scrolled out of sight or a hidden widget.
  state.invisible = !row;
  state.offscreen = !row || !view.isInSight(*row) || !owner->isVisible();
  // A locked row still has a box, so it counts as checkable and is marked read-only below.
  state.checkable = shown->kind() != NodeKind::NoBox;
  state.checked = state.checkable && shown->state() == CheckState::Checked;
  state.checkStateMixed = state.checkable && shown->state() == CheckState::Mixed;
  state.readOnly = shown->kind() == NodeKind::Locked;
  state.expandable = shown->hasChildren();
  // A leaf is neither expanded nor collapsed, hence the test for children in both lines.
  state.expanded = shown->hasChildren() && shown->isExpanded();
  state.collapsed = shown->hasChildren() && !shown->isExpanded();
  state.focusable = true;
  state.focused = view.current == shown && owner->hasFocus();
  state.selectable = true;
  state.selected = view.current == shown;
  state.disabled = !owner->isEnabled();
  return state;
}

void* OptionRowAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must name the interface: with two base classes, the action part lies at another
  // address than this, and a void pointer carries no type to correct it.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList OptionRowAccessible::actionNames() const {
  if (!isValid()) return {};
  QStringList names;
  // Locked rows and rows without a box offer no toggle. Expand and collapse are never offered
  // together.
  if (shown->kind() == NodeKind::Checkable) names << ToggleAction;
  if (shown->hasChildren()) names << (shown->isExpanded() ? CollapseAction : ExpandAction);
  return names;
}

void OptionRowAccessible::doAction(const QString& actionName) {
  // Checked against the actions offered at this moment, so a late request, such as expanding a row
  // that is already open, does nothing. An invalid row offers none, which also guards the uses of
  // owner below.
  if (!actionNames().contains(actionName)) return;
  if (actionName == ToggleAction) owner->toggle(index());
  if (actionName == ExpandAction) owner->expand(index());
  if (actionName == CollapseAction) owner->collapse(index());
}

QStringList OptionRowAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == ToggleAction) return {QStringLiteral("Space")};
  if (actionName == ExpandAction) return {QStringLiteral("Right")};
  if (actionName == CollapseAction) return {QStringLiteral("Left")};
  return {};
}

void AnnounceCurrentRow(OptionTreeWidget& widget, const Node* previous) {
  OptionTreeWidgetAccessible* tree = ListenedTo(widget);
  if (tree == nullptr) return;
  QAccessible::State selection;
  selection.selected = true;
  selection.focused = true;
  const Node* current = tree->view().current;
  // The row left behind is told only if a reader knows it, and before the new one. When previous
  // is the current row, the widget has just gained the focus and no row was left.
  if (previous != current) UpdateStates(tree->knownRowOf(previous), selection);
  // Unlike the previous row, this one is made if need be, since the reader is about to be pointed
  // to it.
  QAccessibleInterface* row = tree->rowOf(current);
  if (row == nullptr) return;
  if (widget.hasFocus()) {
    QAccessibleEvent focus(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  QAccessibleEvent selected(row, QAccessible::Selection);
  QAccessible::updateAccessibility(&selected);
  UpdateStates(row, selection);
}

void AnnounceStates(OptionTreeWidget& widget, const QModelIndex& first, const QModelIndex& last) {
  OptionTreeWidgetAccessible* tree = ListenedTo(widget);
  if (tree == nullptr) return;
  QAccessible::State checks;
  // Both flags are named because one step can alter both: from mixed to checked, one is cleared
  // and the other set.
  checks.checked = true;
  checks.checkStateMixed = true;
  tree->announceStates(widget.model()->nodeOf(first.parent()), first.row(), last.row(), checks);
}

void AnnounceExpansion(OptionTreeWidget& widget, const Node* node) {
  OptionTreeWidgetAccessible* tree = ListenedTo(widget);
  if (tree == nullptr) return;
  QAccessible::State expansion;
  // Opening or closing a group flips both flags at once, so both are reported as changed.
  expansion.expanded = true;
  expansion.collapsed = true;
  UpdateStates(tree->knownRowOf(node), expansion);
}

void ForgetAccessibleRows(OptionTreeWidget& widget) {
  if (OptionTreeWidgetAccessible* tree = ListenedTo(widget)) tree->forgetRows();
}
