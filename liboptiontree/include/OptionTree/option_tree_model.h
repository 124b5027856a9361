#pragma once
// An item model over an OptionTree::Tree, one column. Display is the label,
// CheckState the box (PartiallyChecked for mixed); locked and box-less nodes
// are not user-checkable, and no node is user-tristate. Setting the check
// state runs the rules: the model then emits dataChanged once per run of
// adjacent changed rows under one parent, and checkStatesChanged once with
// every node that changed.
//
// Under a QSortFilterProxyModel the rules still reach the children that the
// filter hides: checking a group through the proxy checks its whole branch
// in this model, and the proxy hears of the visible part through
// dataChanged.

#include <QAbstractItemModel>
#include <QMetaType>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <memory>

#include "OptionTree/check_state.h"
#include "OptionTree/optiontree_export.h"
#include "OptionTree/tree.h"

// What one action changed, for checkStatesChanged.
struct OptionTreeChange {
  QModelIndex origin;       // where the action started; invalid for a restore
  QModelIndexList changed;  // every node whose state differs now, hidden ones included
};
Q_DECLARE_METATYPE(OptionTreeChange)

class OPTIONTREE_EXPORT OptionTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,  // OptionTree::NodeKind as int
    ExclusiveRole,                // bool
    KeyRole,                      // QString
    DescriptionRole,              // QString; editable
  };
  Q_ENUM(Role)

  explicit OptionTreeModel(QObject* parent = nullptr);
  ~OptionTreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // CheckStateRole: Checked or Unchecked, by the rules (a mixed node asked to
  // become Checked becomes Unchecked when checking would change nothing, so
  // that clicks on its box always do something); false when nothing changed.
  // DescriptionRole: the text.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Building. The new node's index, or an invalid one when the parent is not
  // of this model or the node would lie too deep.
  QModelIndex appendGroup(const QModelIndex& parent, const QString& label, const QString& key,
                          OptionTree::NodeKind kind = OptionTree::NodeKind::Checkable,
                          bool exclusive = false);
  QModelIndex appendItem(const QModelIndex& parent, const QString& label, const QString& key,
                         Qt::CheckState state = Qt::Unchecked,
                         OptionTree::NodeKind kind = OptionTree::NodeKind::Checkable,
                         bool exclusive = false);
  QModelIndex appendNode(const QModelIndex& parent, const OptionTree::NodeAttributes& attributes);
  bool removeBranch(const QModelIndex& index);
  void clear();

  // Saving and restoring by key (OptionTree::Tree).
  QStringList checkedKeys(OptionTree::SaveMode mode = OptionTree::SaveMode::CheckedLeaves) const;
  // Returns the keys that no node has.
  QStringList restoreCheckedKeys(const QStringList& keys);
  QModelIndex indexOfKey(const QString& key) const;

  // Expansion lives in the tree for views that walk its visible rows.
  void setExpanded(const QModelIndex& index, bool expanded);
  bool isExpanded(const QModelIndex& index) const;

  // The tree, to read; change it through the model so that views hear of it.
  const OptionTree::Tree& tree() const;
  const OptionTree::Node* nodeOf(const QModelIndex& index) const;
  QModelIndex indexOf(const OptionTree::Node* node) const;

 signals:
  // Once per action that changed any state: a set, a toggle, a restore, an
  // append or removal that changed its ancestors.
  void checkStatesChanged(const OptionTreeChange& change);
  void expandedChanged(const QModelIndex& index, bool expanded);

 private:
  struct Private;
  std::unique_ptr<Private> d;
};
