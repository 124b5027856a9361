#pragma once
// What screen readers see of an OptionTreeWidget: a tree whose children are
// its visible rows, one interface per row, made when first asked for and
// dropped when the model removes rows or resets. The announcements tell
// assistive technology of the current row, check states and expansion.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <cstddef>
#include <unordered_map>

#include "OptionTree/node.h"
#include "OptionTree/option_tree_widget.h"

class OptionTreeWidgetAccessible final : public QAccessibleWidget {
 public:
  explicit OptionTreeWidgetAccessible(OptionTreeWidget* widget);
  ~OptionTreeWidgetAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* rowOf(const OptionTree::Node* node) const;
  // The row's interface only if a reader has asked for it before.
  QAccessibleInterface* knownRowOf(const OptionTree::Node* node) const;
  void forgetRows();
  // Tells of a change of states in rows first to last under parent (null
  // for the top level), for the rows a reader knows: it visits the fewer of
  // those rows and the known ones, so a change to a whole branch costs no
  // more than the rows a reader has asked for.
  void announceStates(const OptionTree::Node* parent, int first, int last,
                      QAccessible::State changed) const;
  OptionTreeWidget::Private& view() const;

 private:
  OptionTreeWidget* tree() const;

  mutable std::unordered_map<const OptionTree::Node*, QAccessible::Id> rows;
};

// One visible row: its label, its description with what the bridge does
// not carry on its own (an unchecked box, the level and the place among the
// siblings), its states and the actions toggle, expand and collapse.
class OptionRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  OptionRowAccessible(OptionTreeWidget* widget, const OptionTree::Node* node)
      : owner(widget), shown(node) {}

  bool isValid() const override { return !owner.isNull() && owner->model() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

  const OptionTree::Node* rowNode() const { return shown; }

 private:
  QModelIndex index() const;

  QPointer<OptionTreeWidget> owner;
  const OptionTree::Node* shown;
};

void InstallOptionTreeAccessibility();
// The current row has moved from previous (or gained the focus, when
// previous is the current row).
void AnnounceCurrentRow(OptionTreeWidget& widget, const OptionTree::Node* previous);
// The rows first to last under one parent have changed their check states.
void AnnounceStates(OptionTreeWidget& widget, const QModelIndex& first, const QModelIndex& last);
void AnnounceExpansion(OptionTreeWidget& widget, const OptionTree::Node* node);
void ForgetAccessibleRows(OptionTreeWidget& widget);
