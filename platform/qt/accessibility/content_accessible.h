#pragma once
// The accessible interface of a framework window that draws its own items
// (the option tree): its items are its children, one interface per index,
// made when first asked for and kept while the index exists. It is a table
// of one column as well, whose rows are the items: a reader learns an item's
// row from it where the bridge passes no level or place.

#include <QAccessibleWidget>
#include <unordered_map>

class ContentAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  ContentAccessible(QWidget* window, QAccessible::Role role);
  ~ContentAccessible() override;

  QString text(QAccessible::Text type) const override;
  // Focusable: a click gives it the focus, though it has no tab stop.
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return SelectedRow() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return selectedCellCount(); }
  int columnCount() const override { return 1; }
  int rowCount() const override { return childCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return row >= 0 && row == SelectedRow(); }
  // Selecting goes through the items' actions, the path of a click.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  // Drops the interfaces of indices the window no longer has.
  void ForgetItemsFrom(int count);

 private:
  int SelectedRow() const;

  mutable std::unordered_map<int, QAccessible::Id> Items;
};
