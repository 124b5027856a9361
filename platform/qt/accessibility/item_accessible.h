#pragma once
// One item of a window that draws its own items, as Qt's accessibility sees
// it: name, description, states and actions read from the window object's
// content each time they are asked for, so they are never stale. It is the
// cell of its row in the window's table of one column, and it shows only
// while its bounds reach into the client area.

#include <QAccessibleActionInterface>
#include <QWidget>

#include "platform/accessible_content.h"
#include "platform/qt/accessibility/leaf_accessible.h"

class ItemAccessible final : public LeafAccessible,
                             public QAccessibleActionInterface,
                             public QAccessibleTableCellInterface {
 public:
  ItemAccessible(QWidget* window, int index) : LeafAccessible(window), Index(index) {}

  int ItemIndex() const { return Index; }

  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return Index; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  AccessibleContent* Content() const;

  int Index;
};

// The states Qt reports for an item of a window's content, as far as the item
// itself tells them: every item can take the focus, as a click selects it.
QAccessible::State ItemState(const AccessibleItem& item);
// The names of the actions, as screen readers see them.
const char* ActionName(AccessibleAction action);
