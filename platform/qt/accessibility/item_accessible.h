#pragma once
// One item of a window that draws its own items, as Qt's accessibility sees
// it: name, description, states and actions read from the window object's
// content each time they are asked for, so they are never stale. It is the
// cell of its row in the window's table of one column, and it shows only
// while its bounds reach into the client area.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include "platform/accessible_content.h"

class ItemAccessible final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleTableCellInterface {
 public:
  ItemAccessible(QWidget* window, int index) : Window(window), Index(index) {}

  int ItemIndex() const { return Index; }

  bool isValid() const override;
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
  // The widget whose client coordinates the content's bounds are in.
  const QWidget* ClientWidget() const;

  QPointer<QWidget> Window;
  int Index;
};

// The states Qt reports for an item of a window's content, as far as the item
// itself tells them: every item can take the focus, as a click selects it.
QAccessible::State ItemState(const AccessibleItem& item);
// The names of the actions, as screen readers see them.
const char* ActionName(AccessibleAction action);
