// The item model over a Tree: indexes carry their node, the rules run in
// the tree, and each action's report becomes dataChanged per run of rows
// and one checkStatesChanged.

#include "OptionTree/option_tree_model.h"

#include <QMetaMethod>
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

using OptionTree::ChangeReport;
using OptionTree::CheckState;
using OptionTree::Node;
using OptionTree::NodeAttributes;
using OptionTree::NodeKind;

namespace {

// The two enums number their values differently: Mixed is 2 here while Qt::PartiallyChecked is 1,
// and Checked is the other way round, so a plain cast would swap them.
Qt::CheckState ToQt(CheckState state) {
  switch (state) {
    case CheckState::Checked: return Qt::Checked;
    case CheckState::Mixed: return Qt::PartiallyChecked;
    case CheckState::Unchecked: break;
  }
  return Qt::Unchecked;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt counts rows in int. A larger count stops at INT_MAX, where a bare cast could turn negative.
int ClampedRows(std::size_t rows) { return static_cast<int>(std::min<std::size_t>(rows, INT_MAX)); }

}  // namespace

// Nested in the model so that it can reach the protected createIndex and emit the model's signals
// through q.
struct OPTIONTREE_NO_EXPORT OptionTreeModel::Private {
  explicit Private(OptionTreeModel& model) : q(model) {}

  // The model is compared before the pointer is cast, since an index of another model, such as a
  // proxy, carries a pointer of its own meaning. Null therefore stands for both the invisible root
  // and a foreign index; callers that take a parent tell them apart with isValid().
  Node* nodeOf(const QModelIndex& index) const {
    return index.isValid() && index.model() == &q ? static_cast<Node*>(index.internalPointer())
                                                  : nullptr;
  }
  // Makes the index without the checks of index(), so the row must exist under the parent; a null
  // parent means the top level.
  QModelIndex indexAt(Node* parent, std::size_t row) const {
    return q.createIndex(static_cast<int>(row), 0,
                         parent != nullptr ? parent->child(row) : tree.topLevel(row));
  }
  // Tells views and listeners of what one action changed, from its runs
  // alone: the rules may leave out the list of changes.
  void announce(const ChangeReport& report, const QModelIndex& origin);
  OptionTreeModel& q;
  // Owns the nodes whose addresses the indexes carry, so an index must not be used once its node
  // is removed.
  OptionTree::Tree tree;
};

// Runs after the tree has changed and any row insertion or removal has ended, because the runs
// give rows as they are now. Views get their dataChanged signals first, then listeners get the
// single summary.
void OptionTreeModel::Private::announce(const ChangeReport& report, const QModelIndex& origin) {
  if (report.empty()) return;
  // Made once: the signal passes it by reference to every receiver.
  static const QList<int> roles{Qt::CheckStateRole};
  for (const OptionTree::RowRun& run : report.runs)
    emit q.dataChanged(q.createIndex(static_cast<int>(run.firstRow), 0, run.firstNode),
                       q.createIndex(static_cast<int>(run.lastRow), 0, run.lastNode), roles);
  // The list of indexes is made only for someone who listens.
  if (!q.isSignalConnected(QMetaMethod::fromSignal(&OptionTreeModel::checkStatesChanged))) return;
  OptionTreeChange change{origin, {}};
  const OptionTree::RowRun& lastRun = report.runs.back();
  // The last run knows how many changes precede it, which saves a pass over the runs: firstChange
  // 5 with rows 2 to 4 gives 5 + 2 + 1 = 8. The early return on an empty report is what makes
  // back() valid.
  const std::size_t changed = lastRun.firstChange + (lastRun.lastRow - lastRun.firstRow) + 1;
  change.changed.reserve(static_cast<qsizetype>(changed));
  for (const OptionTree::RowRun& run : report.runs)
    for (std::size_t row = run.firstRow; row <= run.lastRow; ++row)
      change.changed.push_back(indexAt(run.parent, row));
  emit q.checkStatesChanged(change);
}

OptionTreeModel::OptionTreeModel(QObject* parent)
    : QAbstractItemModel(parent), d(std::make_unique<Private>(*this)) {}

OptionTreeModel::~OptionTreeModel() = default;

QModelIndex OptionTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0) return {};
  const Node* above = d->nodeOf(parent);
  // A foreign parent would otherwise look like the root and be answered with a top-level node.
  if (parent.isValid() && above == nullptr) return {};
  Node* node = above != nullptr ? above->child(static_cast<std::size_t>(row))
                                : d->tree.topLevel(static_cast<std::size_t>(row));
  return node != nullptr ? createIndex(row, 0, node) : QModelIndex();
}

// A top-level node has a null parent, which indexOf turns into the invalid index that Qt expects
// for the root.
QModelIndex OptionTreeModel::parent(const QModelIndex& child) const {
  const Node* node = d->nodeOf(child);
  return node != nullptr ? indexOf(node->parent()) : QModelIndex();
}

int OptionTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return ClampedRows(d->tree.topLevelCount());
  const Node* node = d->nodeOf(parent);
  // Children hang under column 0 only, as Qt's models do by convention; a foreign parent has no
  // rows.
  return node != nullptr && parent.column() == 0 ? ClampedRows(node->childCount()) : 0;
}

int OptionTreeModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() && parent.column() != 0 ? 0 : 1;
}

bool OptionTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant OptionTreeModel::data(const QModelIndex& index, int role) const {
  const Node* node = d->nodeOf(index);
  if (node == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole: return FromUtf8(node->label());
    case Qt::CheckStateRole:
      // An empty value, unlike Unchecked, tells a view to draw no box at all.
      if (node->kind() == NodeKind::NoBox) return {};
      return ToQt(node->state());
    case Qt::ToolTipRole:
    case DescriptionRole: return FromUtf8(d->tree.description(node));
    case KindRole: return static_cast<int>(node->kind());
    case ExclusiveRole: return node->isExclusive();
    case KeyRole: return FromUtf8(node->key());
    default: return {};
  }
}

bool OptionTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  Node* node = d->nodeOf(index);
  if (node == nullptr) return false;
  if (role == DescriptionRole) {
    d->tree.setDescription(node, value.toString().toStdString());
    // Both roles are named because data() answers the tooltip with the same text.
    emit dataChanged(index, index, {DescriptionRole, Qt::ToolTipRole});
    return true;
  }
  // Locked and box-less nodes are turned away here, before the value is looked at.
  if (role != Qt::CheckStateRole || node->kind() != NodeKind::Checkable) return false;
  ChangeReport report;
  bool isNumber = false;
  const int state = value.toInt(&isNumber);
  // Anything but Checked or Unchecked sets nothing, rather than unchecking.
  if (!isNumber) return false;
  // The model tells of rows, never of the states before.
  constexpr auto RunsOnly = OptionTree::ReportDetail::RunsOnly;
  // A delegate asks for Checked when a partly checked box is clicked. For a group whose only
  // unchecked child is locked, setState would change nothing and the click would be lost; toggle
  // unchecks the group instead. A node that is not mixed takes the plain set.
  if (state == Qt::Checked)
    report = node->state() == CheckState::Mixed
                 ? d->tree.toggle(node, RunsOnly)
                 : d->tree.setState(node, CheckState::Checked, RunsOnly);
  else if (state == Qt::Unchecked)
    report = d->tree.setState(node, CheckState::Unchecked, RunsOnly);
  else
    return false;
  d->announce(report, index);
  // An empty report means that no state differs, so asking for the state a node already has
  // returns false and emits nothing.
  return !report.empty();
}

Qt::ItemFlags OptionTreeModel::flags(const QModelIndex& index) const {
  const Node* node = d->nodeOf(index);
  if (node == nullptr) return Qt::NoItemFlags;
  // Locked nodes stay enabled and selectable, so views can still make them current; they lack only
  // the user-checkable flag.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (node->kind() == NodeKind::Checkable) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QHash<int, QByteArray> OptionTreeModel::roleNames() const {
  QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
  names.insert(KindRole, "kind");
  names.insert(ExclusiveRole, "exclusive");
  names.insert(KeyRole, "key");
  names.insert(DescriptionRole, "description");
  return names;
}

QModelIndex OptionTreeModel::appendGroup(const QModelIndex& parent, const QString& label,
                                         const QString& key, NodeKind kind, bool exclusive) {
  // The values fill NodeAttributes by position, so their order must follow its fields; the last
  // one is expanded. Unchecked holds only until children give the group its state.
  return appendNode(parent, {label.toStdString(), key.toStdString(), kind, CheckState::Unchecked,
                             exclusive, false});
}

QModelIndex OptionTreeModel::appendItem(const QModelIndex& parent, const QString& label,
                                        const QString& key, Qt::CheckState state, NodeKind kind,
                                        bool exclusive) {
  // PartiallyChecked becomes Unchecked here, since a new node has no children that could make it
  // mixed.
  const CheckState value = state == Qt::Checked ? CheckState::Checked : CheckState::Unchecked;
  return appendNode(parent,
                    {label.toStdString(), key.toStdString(), kind, value, exclusive, false});
}

QModelIndex OptionTreeModel::appendNode(const QModelIndex& parent,
                                        const NodeAttributes& attributes) {
  Node* above = d->nodeOf(parent);
  // The first test catches a parent of another model: valid, yet without a node. Both tests come
  // before beginInsertRows, because an announced insertion has to be carried out.
  if (parent.isValid() != (above != nullptr) || !d->tree.acceptsChild(above)) return {};
  // The tree appends after the last child, so the present row count is the new node's row.
  const int row = rowCount(parent);
  beginInsertRows(parent, row, row);
  ChangeReport report;
  const Node* node = d->tree.append(above, attributes, &report);
  endInsertRows();
  const QModelIndex index = indexOf(node);
  // Ancestors may have changed state through the new child. They are told of only after
  // endInsertRows, when views know the new row and can map the indexes.
  d->announce(report, index);
  return index;
}

bool OptionTreeModel::removeBranch(const QModelIndex& index) {
  Node* node = d->nodeOf(index);
  if (node == nullptr) return false;
  // Taken while the node still exists, as index.parent() reads it. The parent also serves as the
  // origin of the report, since index has no node after the removal; for a top-level node it is
  // invalid.
  const QModelIndex parent = index.parent();
  beginRemoveRows(parent, index.row(), index.row());
  ChangeReport report;
  d->tree.removeBranch(node, &report);
  endRemoveRows();
  d->announce(report, parent);
  return true;
}

// A reset makes views drop every index they hold, so no state changes are announced for the nodes
// that went.
void OptionTreeModel::clear() {
  beginResetModel();
  d->tree.clear();
  endResetModel();
}

QStringList OptionTreeModel::checkedKeys(OptionTree::SaveMode mode) const {
  QStringList keys;
  for (const std::string& key : d->tree.checkedKeys(mode)) keys.push_back(FromUtf8(key));
  return keys;
}

QStringList OptionTreeModel::restoreCheckedKeys(const QStringList& keys) {
  std::vector<std::string> list;
  list.reserve(static_cast<std::size_t>(keys.size()));
  for (const QString& key : keys) list.push_back(key.toStdString());
  const OptionTree::RestoreResult result = d->tree.restoreCheckedKeys(list);
  // A restore starts at no single node, hence the invalid origin. Only the unknown keys are
  // returned; the result's lockedKeys are not passed on.
  d->announce(result.report, {});
  QStringList unknown;
  for (const std::string& key : result.unknownKeys) unknown.push_back(FromUtf8(key));
  return unknown;
}

QModelIndex OptionTreeModel::indexOfKey(const QString& key) const {
  // An unknown key gives a null node and so an invalid index; of several nodes with one key, the
  // first in pre-order is found.
  return indexOf(d->tree.findByKey(key.toStdString()));
}

void OptionTreeModel::setExpanded(const QModelIndex& index, bool expanded) {
  Node* node = d->nodeOf(index);
  // Asking for the present state stops here, so expandedChanged is emitted only for a real change,
  // and after the tree's visible rows have been updated.
  if (node == nullptr || node->isExpanded() == expanded) return;
  d->tree.setExpanded(node, expanded);
  emit expandedChanged(index, expanded);
}

bool OptionTreeModel::isExpanded(const QModelIndex& index) const {
  const Node* node = d->nodeOf(index);
  return node != nullptr && node->isExpanded();
}

const OptionTree::Tree& OptionTreeModel::tree() const { return d->tree; }

const Node* OptionTreeModel::nodeOf(const QModelIndex& index) const { return d->nodeOf(index); }

// Null gives the invalid index, which parent() and indexOfKey() rely on. The row is asked of the
// node at each call, so an index made before siblings were removed may hold an outdated row.
QModelIndex OptionTreeModel::indexOf(const Node* node) const {
  // Indexes carry a mutable pointer; the model alone changes nodes through it.
  return node != nullptr ? createIndex(static_cast<int>(node->row()), 0, const_cast<Node*>(node))
                         : QModelIndex();
}
