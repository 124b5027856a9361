// The view: which rows are in sight, what a key or a click does to them,
// and keeping in step with the model.

#include "OptionTree/option_tree_widget.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <vector>

#include "accessible_option_tree.h"
#include "key_actions.h"
#include "option_tree_widget_private.h"

using OptionTree::CheckState;
using OptionTree::Node;
using OptionTree::NodeKind;

namespace {

// The first node after the node's branch in pre-order, or null.
const Node* AfterBranch(const OptionTree::Tree& tree, const Node* node) {
  // Climbs until some level has a next sibling. From the last child of a group the search goes on
  // beside the group itself, and at the top a null parent makes ChildOf look among the top-level
  // nodes, so the last branch of the tree ends in null.
  for (; node != nullptr; node = node->parent())
    if (const Node* sibling = ChildOf(tree, node->parent(), node->row() + 1)) return sibling;
  return nullptr;
}

// The node after this one in pre-order, hidden ones included.
const Node* Following(const OptionTree::Tree& tree, const Node* node) {
  // A group is followed by its first child whether it is expanded or not, so walks built on this
  // reach collapsed branches too.
  return node->hasChildren() ? node->child(0) : AfterBranch(tree, node);
}

// The groups of the branch (or the whole tree when root is null), parents
// before their children.
std::vector<const Node*> GroupsOf(const OptionTree::Tree& tree, const Node* root) {
  std::vector<const Node*> groups;
  const Node* end = root != nullptr ? AfterBranch(tree, root) : nullptr;
  // The walk stops at the first node past the branch, found beforehand. For the whole tree, or for
  // its last branch, that end is null, which is also what Following returns after the last node.
  // An empty tree starts at null and yields no groups.
  for (const Node* node = root != nullptr ? root : tree.topLevel(0); node != end;
       node = Following(tree, node))
    if (node->hasChildren()) groups.push_back(node);
  return groups;
}

// Whether every ancestor of the node is expanded, so that its row shows.
bool IsShown(const Node* node) {
  // The node's own expansion does not count, and a top-level node shows whatever its state is.
  for (const Node* up = node->parent(); up != nullptr; up = up->parent())
    if (!up->isExpanded()) return false;
  return true;
}

// A node counts as inside itself, so callers that mean strict descendants must rule that case out.
// A null on either side gives false.
bool IsInside(const Node* node, const Node* ancestor) {
  for (; node != nullptr; node = node->parent())
    if (node == ancestor) return true;
  return false;
}

}  // namespace

// The model is held by a QPointer, which turns null when the model is destroyed. The helpers below
// then answer with null, zero or an invalid index instead of reaching into a dead tree.
const Node* OptionTreeWidget::Private::nodeOf(const QModelIndex& index) const {
  return model ? model->nodeOf(index) : nullptr;
}

QModelIndex OptionTreeWidget::Private::indexOf(const Node* node) const {
  return model ? model->indexOf(node) : QModelIndex();
}

std::size_t OptionTreeWidget::Private::rowCount() const {
  return tree() != nullptr ? tree()->visibleRowCount() : 0;
}

const Node* OptionTreeWidget::Private::nodeAtRow(std::size_t row) const {
  return tree() != nullptr ? tree()->nodeAtVisibleRow(row) : nullptr;
}

std::optional<std::size_t> OptionTreeWidget::Private::rowOf(const Node* node) const {
  return tree() != nullptr && node != nullptr ? tree()->visibleRowOf(node) : std::nullopt;
}

// The scroll bar counts rows, not pixels: a value of 12 puts visible row 12 at the top of the
// viewport.
std::size_t OptionTreeWidget::Private::firstRowInSight() const {
  return static_cast<std::size_t>(std::max(0, q.verticalScrollBar()->value()));
}

// Counts whole rows only: a viewport 205 pixels high with rows of 20 holds 10, and the cut-off
// eleventh does not count. The minimum of one keeps the page keys moving when the viewport is
// lower than a single row.
int OptionTreeWidget::Private::rowsPerPage() const {
  return std::max(1, q.viewport()->height() / metrics.rowHeight);
}

bool OptionTreeWidget::Private::isInSight(std::size_t row) const {
  const std::size_t first = firstRowInSight();
  return row >= first && row < first + static_cast<std::size_t>(rowsPerPage());
}

RowGeometry OptionTreeWidget::Private::geometryOf(const Node* node, int top) const {
  return RowGeometry::of(metrics, top, q.viewport()->width(), DepthOf(node),
                         node->kind() != NodeKind::NoBox, node->isExclusive());
}

// Tops are relative to the viewport: with row 10 first in sight and rows 20 pixels high, row 3
// lies at -140. A null node or one without a visible row has no place.
std::optional<RowGeometry> OptionTreeWidget::Private::placedGeometryOf(const Node* node) const {
  const std::optional<std::size_t> row = rowOf(node);
  if (!row) return std::nullopt;
  // Rows far above or below the viewport still get their true place, as far
  // as an int reaches.
  const auto offset = static_cast<long long>(*row) - static_cast<long long>(firstRowInSight());
  // The product is worked out in 64 bits and then held to half the int range, which leaves room
  // for adding a row's height to the top without overflow.
  const long long top = std::clamp(offset * metrics.rowHeight, static_cast<long long>(INT_MIN / 2),
                                   static_cast<long long>(INT_MAX / 2));
  return geometryOf(node, static_cast<int>(top));
}

RowLook OptionTreeWidget::Private::lookOf(const Node* node) const {
  RowLook look;
  look.label = QString::fromStdString(node->label());
  look.state = node->state();
  look.hasBox = node->kind() != NodeKind::NoBox;
  look.exclusive = node->isExclusive();
  look.locked = node->kind() == NodeKind::Locked;
  look.hasChildren = node->hasChildren();
  look.expanded = node->isExpanded();
  look.current = node == current;
  look.focused = look.current && q.hasFocus();
  return look;
}

// A negative y must be refused before the division, which rounds toward zero: -5 / 20 is 0 and
// would hit the first row in sight. With row 10 at the top and rows of 20 pixels, y = 45 falls on
// row 12.
const Node* OptionTreeWidget::Private::nodeAt(const QPoint& point) const {
  if (point.y() < 0 || point.x() < 0 || point.x() >= q.viewport()->width()) return nullptr;
  return nodeAtRow(firstRowInSight() + static_cast<std::size_t>(point.y() / metrics.rowHeight));
}

RowPart OptionTreeWidget::Private::partAt(const Node* node, const QPoint& point) const {
  // Only the column matters: the point lies on the node's row already.
  return geometryOf(node, 0).partAt(QPoint(point.x(), 0), node->hasChildren());
}

// The scroll range depends on the row height through rowsPerPage, so the metrics have to be
// renewed first.
void OptionTreeWidget::Private::updateMetrics() {
  metrics = RowMetrics::of(q, requestedIndentation);
  updateScrollRange();
}

// Must run after whatever changes the row count, the row height or the viewport's height. During a
// batch it does nothing, so whoever sets the flag has to clear it and call this once at the end.
void OptionTreeWidget::Private::updateScrollRange() {
  if (batch) return;
  const int page = rowsPerPage();
  const auto rows = static_cast<long long>(std::min<std::size_t>(rowCount(), INT_MAX));
  QScrollBar* bar = q.verticalScrollBar();
  // The largest value puts the last row at the bottom of the page: 100 rows with 10 to a page
  // scroll from 0 to 90. When the rows fit on one page the range is 0 to 0, and the bar pulls its
  // value back into the new range by itself.
  bar->setRange(0, static_cast<int>(std::max(0LL, rows - page)));
  bar->setPageStep(page);
  bar->setSingleStep(1);
  q.viewport()->update();
}

void OptionTreeWidget::Private::repaintFor(const QModelIndex& changed) {
  // An action reports a run of rows per parent it touched, a thousand and
  // more for a large branch: the first run that shows asks for the paint,
  // and runs under collapsed branches ask for none.
  if (repaintPending) return;
  // An index that leads to no node still gets its paint, since nothing proves that the change is
  // out of sight. Only a row under a collapsed ancestor is skipped.
  const Node* node = nodeOf(changed);
  if (node != nullptr && !IsShown(node)) return;
  repaintPending = true;
  q.viewport()->update();
}

// Moves as little as possible. With rows 5 to 14 in sight, row 3 becomes the first, row 20 sets
// the bar to 11 and so becomes the last, and row 8 moves nothing.
void OptionTreeWidget::Private::scrollToRow(std::size_t row) {
  const std::size_t first = firstRowInSight();
  const auto page = static_cast<std::size_t>(rowsPerPage());
  QScrollBar* bar = q.verticalScrollBar();
  if (row < first)
    bar->setValue(static_cast<int>(row));
  else if (row >= first + page)
    bar->setValue(static_cast<int>(row - page + 1));
}

// The previous node is still turned into an index at the end, so it must be alive during this
// call. That is why a removal moves the current row before the rows go, and why a reset or a
// destroyed model clears the field directly instead.
void OptionTreeWidget::Private::setCurrent(const Node* node) {
  if (node == current) return;
  const Node* previous = current;
  // Stored before anything is told, so that a listener asking for the current index already gets
  // the new one.
  current = node;
  if (const std::optional<std::size_t> row = rowOf(node)) scrollToRow(*row);
  q.viewport()->update();
  AnnounceCurrentRow(q, previous);
  emit q.currentIndexChanged(indexOf(current), indexOf(previous));
}

// Rows past the end land on the last one, which lets callers pass row + 1 or row + page unchecked.
// The empty tree is handled first, because rows - 1 would wrap around.
void OptionTreeWidget::Private::moveToRow(std::size_t row) {
  const std::size_t rows = rowCount();
  if (rows == 0) return;
  setCurrent(nodeAtRow(std::min(row, rows - 1)));
}

// Locked and box-less nodes are left alone. A state other than Checked turns to Checked, so a
// partly checked group is filled first and emptied by the next toggle. The repaint is left to the
// model's dataChanged, which connectModel routes to repaintFor.
void OptionTreeWidget::Private::toggle(const Node* node) {
  if (node == nullptr || node->kind() != NodeKind::Checkable) return;
  const Qt::CheckState next = node->state() == CheckState::Checked ? Qt::Unchecked : Qt::Checked;
  model->setData(indexOf(node), next, Qt::CheckStateRole);
}

// Leaves and nodes already in the wanted state return early, so the expanded and collapsed signals
// stand for a real request to change. The current row and the scroll range are not touched here:
// they follow from the model's expandedChanged in onExpandedChanged.
void OptionTreeWidget::Private::setExpanded(const Node* node, bool expanded, bool announce) {
  if (node == nullptr || !node->hasChildren() || node->isExpanded() == expanded) return;
  const QModelIndex index = indexOf(node);
  model->setExpanded(index, expanded);
  if (!announce) return;
  if (expanded)
    emit q.expanded(index);
  else
    emit q.collapsed(index);
}

// Opens the nearest ancestor first and the outermost last, so inner groups open while they are
// still hidden. The node itself keeps its state, and null opens nothing.
void OptionTreeWidget::Private::expandAncestors(const Node* node) {
  std::vector<const Node*> closed;
  for (const Node* up = node != nullptr ? node->parent() : nullptr; up != nullptr;
       up = up->parent())
    if (!up->isExpanded()) closed.push_back(up);
  for (const Node* up : closed) setExpanded(up, true, true);
}

void OptionTreeWidget::Private::runKey(const QKeyEvent& event) {
  const KeyAction action = KeyActionOf(event);
  const std::optional<std::size_t> row = rowOf(current);
  // Without a current row, every moving key starts at the first row.
  if (!row) {
    // A current node without a visible row is treated like none at all. Space does nothing here,
    // as there is no row to toggle, while the expanding and collapsing keys merely go to the first
    // row.
    if (action != KeyAction::None && action != KeyAction::Toggle) moveToRow(0);
    return;
  }
  const auto page = static_cast<std::size_t>(rowsPerPage());
  switch (action) {
    // Row numbers are unsigned, so moving up has to stop at 0 before subtracting. Moving down
    // needs no such check, because moveToRow limits the row.
    case KeyAction::Previous: moveToRow(*row > 0 ? *row - 1 : 0); break;
    case KeyAction::Next: moveToRow(*row + 1); break;
    case KeyAction::First: moveToRow(0); break;
    // The current node has a visible row at this point, so the count is at least 1 and the
    // subtraction cannot wrap.
    case KeyAction::Last: moveToRow(rowCount() - 1); break;
    case KeyAction::PageUp: moveToRow(*row > page ? *row - page : 0); break;
    case KeyAction::PageDown: moveToRow(*row + page); break;
    // Repeated presses walk inward: the first opens a collapsed group, the next goes to its first
    // child, and on a leaf the key does nothing.
    case KeyAction::ExpandOrFirstChild:
      if (current->hasChildren() && !current->isExpanded())
        setExpanded(current, true, true);
      else if (current->hasChildren())
        setCurrent(current->child(0));
      break;
    // The mirror of the case above: an open group closes, and a leaf or closed group hands over to
    // its parent. On a closed top-level node nothing happens.
    case KeyAction::CollapseOrParent:
      if (current->hasChildren() && current->isExpanded())
        setExpanded(current, false, true);
      else if (current->parent() != nullptr)
        setCurrent(current->parent());
      break;
    case KeyAction::Toggle: toggle(current); break;
    case KeyAction::Expand: setExpanded(current, true, true); break;
    case KeyAction::Collapse: setExpanded(current, false, true); break;
    case KeyAction::ExpandBranch: q.expandRecursively(indexOf(current)); break;
    case KeyAction::None: break;
  }
}

void OptionTreeWidget::Private::connectModel() {
  OptionTreeModel* m = model.data();
  auto relayout = [this] { updateScrollRange(); };
  // Removal is handled in two steps: the current row leaves the doomed nodes while they can still
  // be read, and the scroll range is worked out once they are gone.
  connections = {
      QObject::connect(m, &QAbstractItemModel::dataChanged, &q,
                       [this](const QModelIndex& first, const QModelIndex& last) {
                         AnnounceStates(q, first, last);
                         repaintFor(first);
                       }),
      QObject::connect(m, &QAbstractItemModel::rowsInserted, &q, relayout),
      QObject::connect(m, &QAbstractItemModel::rowsRemoved, &q, relayout),
      QObject::connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, &q,
                       [this](const QModelIndex& parent, int first, int last) {
                         forgetCurrentInside(parent, first, last);
                       }),
      QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, &q,
                       [this] { ForgetAccessibleRows(q); }),
      QObject::connect(m, &QAbstractItemModel::modelReset, &q, [this] { onModelReset(); }),
      QObject::connect(
          m, &OptionTreeModel::expandedChanged, &q,
          [this](const QModelIndex& index, bool expanded) { onExpandedChanged(index, expanded); }),
      QObject::connect(m, &QObject::destroyed, &q, [this] { onModelGone(); }),
  };
  updateForwarding();
}

// The forwarding connection is kept apart from the list because it comes and goes with the
// listeners, so it needs its own disconnect.
void OptionTreeWidget::Private::disconnectModel() {
  for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
  connections.clear();
  QObject::disconnect(forwarding);
  forwarding = {};
}

void OptionTreeWidget::Private::updateForwarding() {
  // The model puts a change's index list together only for a connected
  // receiver, which costs a QModelIndex per changed node: the widget
  // listens only while someone listens to it.
  const bool wanted =
      model && q.isSignalConnected(QMetaMethod::fromSignal(&OptionTreeWidget::checkStatesChanged));
  if (wanted == static_cast<bool>(forwarding)) return;
  if (wanted)
    forwarding = QObject::connect(
        model.data(), &OptionTreeModel::checkStatesChanged, &q,
        [this](const OptionTreeChange& change) { emit q.checkStatesChanged(change); });
  else
    QObject::disconnect(forwarding);
}

void OptionTreeWidget::Private::forgetCurrentInside(const QModelIndex& parent, int first,
                                                    int last) {
  ForgetAccessibleRows(q);
  const Node* above = nodeOf(parent);
  // The rows still exist here, so each doomed branch can be compared with the current node. If
  // rows 2 to 4 of a group go and the current node lies below row 3, the group becomes current.
  // For top-level rows there is no parent, and the current row is cleared.
  for (int row = first; row <= last; ++row) {
    if (IsInside(current, ChildOf(*tree(), above, static_cast<std::size_t>(row)))) {
      setCurrent(above);
      return;
    }
  }
}

void OptionTreeWidget::Private::onExpandedChanged(const QModelIndex& index, bool expanded) {
  const Node* node = nodeOf(index);
  // A collapse hides the rows below the node, so a current row among them moves up to the node
  // itself. The test against current is needed because IsInside also accepts the node as its own
  // ancestor.
  if (!expanded && node != current && IsInside(current, node)) setCurrent(node);
  AnnounceExpansion(q, node);
  updateScrollRange();
}

void OptionTreeWidget::Private::onModelGone() {
  // The model's tree is gone already: nothing here may read a node.
  connections.clear();
  forwarding = {};
  // Cleared without setCurrent, which would look up the old node. The QPointer is already null
  // when destroyed is emitted, so the row count is 0 and the scroll range shrinks to nothing.
  current = nullptr;
  ForgetAccessibleRows(q);
  updateScrollRange();
}

// The old node is only compared with null and never read, as the reset may have replaced it. That
// is why the signal carries an invalid index for the previous row too.
void OptionTreeWidget::Private::onModelReset() {
  const Node* previous = current;
  current = nullptr;
  updateScrollRange();
  if (previous != nullptr) emit q.currentIndexChanged({}, {});
}

OptionTreeWidget::OptionTreeWidget(QWidget* parent)
    : QAbstractScrollArea(parent), d(std::make_unique<Private>(*this)) {
  InstallOptionTreeAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  // Rows are laid out to the viewport's width, so there is nothing to scroll to sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  d->updateMetrics();
}

// The connected lambdas use the private state, which is destroyed before the base class would drop
// the connections, so they are cut here.
OptionTreeWidget::~OptionTreeWidget() { d->disconnectModel(); }

void OptionTreeWidget::setModel(OptionTreeModel* model) {
  if (model == d->model) return;
  d->disconnectModel();
  ForgetAccessibleRows(*this);
  // Has to be read while the old model is still set, because the index is built by that model from
  // its own node. The current node belongs to the old tree and is cleared before the swap.
  const QModelIndex previous = currentIndex();
  d->current = nullptr;
  d->model = model;
  // connectModel reads the stored model, so it has to come after the assignment. With null there
  // is nothing to connect, and the widget shows no rows.
  if (model != nullptr) d->connectModel();
  verticalScrollBar()->setValue(0);
  d->updateScrollRange();
  if (previous.isValid()) emit currentIndexChanged({}, previous);
}

OptionTreeModel* OptionTreeWidget::model() const { return d->model.data(); }

QModelIndex OptionTreeWidget::currentIndex() const { return d->indexOf(d->current); }

// Ancestors are opened first, because a hidden node has no row for setCurrent to scroll to. An
// index without a node clears the current row.
void OptionTreeWidget::setCurrentIndex(const QModelIndex& index) {
  const Node* node = d->nodeOf(index);
  d->expandAncestors(node);
  d->setCurrent(node);
}

int OptionTreeWidget::indentation() const { return d->metrics.indentation; }

// The request is kept apart from the value in use: RowMetrics::of raises it to the indicator's
// height, so indentation() may return more than was set here, and a later style change starts from
// the request again.
void OptionTreeWidget::setIndentation(int pixels) {
  d->requestedIndentation = std::max(0, pixels);
  d->updateMetrics();
}

int OptionTreeWidget::rowHeight() const { return d->metrics.rowHeight; }

QModelIndex OptionTreeWidget::indexAt(const QPoint& point) const {
  return d->indexOf(d->nodeAt(point));
}

// The rectangle is in viewport coordinates and may lie outside the viewport when the row is
// scrolled away. It is empty for a row under a collapsed ancestor.
QRect OptionTreeWidget::visualRect(const QModelIndex& index) const {
  const std::optional<RowGeometry> geometry = d->placedGeometryOf(d->nodeOf(index));
  return geometry ? geometry->row : QRect();
}

QRect OptionTreeWidget::checkBoxRect(const QModelIndex& index) const {
  const std::optional<RowGeometry> geometry = d->placedGeometryOf(d->nodeOf(index));
  return geometry ? geometry->box : QRect();
}

QRect OptionTreeWidget::expanderRect(const QModelIndex& index) const {
  const Node* node = d->nodeOf(index);
  const std::optional<RowGeometry> geometry = d->placedGeometryOf(node);
  // The geometry reserves an expander step on leaf rows as well, so leaves are sorted out here. A
  // null node has no geometry, which ends the test before the node is read.
  return geometry && node->hasChildren() ? geometry->expander : QRect();
}

// Unlike setCurrentIndex, this leaves the current row where it is, though it does open the
// ancestors.
void OptionTreeWidget::scrollTo(const QModelIndex& index) {
  const Node* node = d->nodeOf(index);
  d->expandAncestors(node);
  if (const std::optional<std::size_t> row = d->rowOf(node)) d->scrollToRow(*row);
}

bool OptionTreeWidget::isExpanded(const QModelIndex& index) const {
  const Node* node = d->nodeOf(index);
  return node != nullptr && node->isExpanded();
}

void OptionTreeWidget::toggle(const QModelIndex& index) { d->toggle(d->nodeOf(index)); }

void OptionTreeWidget::expand(const QModelIndex& index) {
  d->setExpanded(d->nodeOf(index), true, true);
}

void OptionTreeWidget::collapse(const QModelIndex& index) {
  d->setExpanded(d->nodeOf(index), false, true);
}

void OptionTreeWidget::expandAll() {
  if (d->tree() == nullptr) return;
  const std::vector<const Node*> groups = GroupsOf(*d->tree(), nullptr);
  // Holds back the scroll range and repaint that would otherwise follow each expandedChanged. The
  // expanded signal is not emitted for these groups either.
  d->batch = true;
  // Children first: each expand then adds its rows to a collapsed parent
  // only, so the whole pass costs one visit per node.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) d->setExpanded(*it, true, false);
  d->batch = false;
  d->updateScrollRange();
}

void OptionTreeWidget::collapseAll() {
  if (d->tree() == nullptr) return;
  const std::vector<const Node*> groups = GroupsOf(*d->tree(), nullptr);
  d->batch = true;
  // Parents first: collapsing the outermost open group moves a current row inside it straight to
  // that group, so its inner groups no longer contain the current row and do not move it again.
  for (const Node* group : groups) d->setExpanded(group, false, false);
  d->batch = false;
  d->updateScrollRange();
}

void OptionTreeWidget::expandRecursively(const QModelIndex& index) {
  const Node* root = d->nodeOf(index);
  if (root == nullptr) return;
  const std::vector<const Node*> groups = GroupsOf(*d->tree(), root);
  d->batch = true;
  // The root comes first in the list and so is expanded last, when its inner groups are already
  // open. It alone is announced, and only if it was collapsed. A leaf gives an empty list.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) d->setExpanded(*it, true, *it == root);
  d->batch = false;
  d->updateScrollRange();
}

void OptionTreeWidget::connectNotify(const QMetaMethod& signal) {
  QAbstractScrollArea::connectNotify(signal);
  if (signal == QMetaMethod::fromSignal(&OptionTreeWidget::checkStatesChanged))
    d->updateForwarding();
}

void OptionTreeWidget::disconnectNotify(const QMetaMethod& signal) {
  QAbstractScrollArea::disconnectNotify(signal);
  if (signal == QMetaMethod::fromSignal(&OptionTreeWidget::checkStatesChanged))
    d->updateForwarding();
}

void OptionTreeWidget::paintEvent(QPaintEvent*) {
  // Cleared before painting, so that a change arriving from here on can ask for a paint again.
  d->repaintPending = false;
  QPainter painter(viewport());
  const int height = viewport()->height();
  const OptionTree::Tree* tree = d->tree();
  if (tree == nullptr) return;
  // Starts at the first row in sight and stops at the viewport's lower edge, so the number of rows
  // painted depends on the viewport's height and not on the tree. A row cut off at the bottom is
  // still drawn.
  const Node* node = tree->nodeAtVisibleRow(d->firstRowInSight());
  for (int top = 0; node != nullptr && top < height;
       top += d->metrics.rowHeight, node = tree->nextVisible(node))
    PaintRow(painter, *this, d->paintCaches, d->geometryOf(node, top), d->lookOf(node));
}

void OptionTreeWidget::keyPressEvent(QKeyEvent* event) {
  if (KeyActionOf(*event) == KeyAction::None || d->tree() == nullptr) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // The event is accepted even when nothing moved, as with Down on the last row, so the key does
  // not pass on to a parent widget.
  d->runKey(*event);
  event->accept();
}

void OptionTreeWidget::mousePressEvent(QMouseEvent* event) {
  const Node* node = d->nodeAt(event->position().toPoint());
  if (node == nullptr || event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  // A press on the expander does not make its row current, unless the collapse hides the current
  // row. A press on a box does so even when the node is locked, as toggle then ignores it.
  switch (d->partAt(node, event->position().toPoint())) {
    case RowPart::Expander: d->setExpanded(node, !node->isExpanded(), true); break;
    case RowPart::Box:
      d->setCurrent(node);
      d->toggle(node);
      break;
    case RowPart::Label: d->setCurrent(node); break;
    case RowPart::Outside: break;
  }
  event->accept();
}

void OptionTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Both presses of a double click arrive as presses too; the double click
  // itself adds only the label's expand or collapse.
  const Node* node = d->nodeAt(event->position().toPoint());
  if (node != nullptr && event->button() == Qt::LeftButton &&
      d->partAt(node, event->position().toPoint()) == RowPart::Label)
    d->setExpanded(node, !node->isExpanded(), true);
  event->accept();
}

void OptionTreeWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The viewport's height decides how many rows make a page, and with that the end of the scroll
  // range.
  d->updateScrollRange();
}

void OptionTreeWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // On the first focus the top row in sight becomes current, so the keys have a place to start
  // from. Later the current row is announced again directly, because setCurrent returns early for
  // an unchanged node.
  if (d->current == nullptr)
    d->moveToRow(d->firstRowInSight());
  else
    AnnounceCurrentRow(*this, d->current);
  viewport()->update();
}

void OptionTreeWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void OptionTreeWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    d->updateMetrics();
  // A new style may take the old one's address, which the kept indicators
  // are told apart by.
  if (event->type() == QEvent::StyleChange) d->paintCaches = {};
  viewport()->update();
}

// The bar moves in rows, so the distances passed in are not pixels, and the viewport is repainted
// instead of being shifted.
void OptionTreeWidget::scrollContentsBy(int, int) { viewport()->update(); }

bool OptionTreeWidget::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || d->model == nullptr)
    return QAbstractScrollArea::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  // An invalid index, as from a point below the rows, gives empty data and so hides a tip that is
  // still showing. Passing the row's rectangle makes the tip go away once the mouse leaves that
  // row.
  const QString tip = index.data(OptionTreeModel::DescriptionRole).toString();
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
  return true;
}
