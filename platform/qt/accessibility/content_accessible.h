#pragma once
// The accessible interface of a framework window that draws its own items
// (the option tree): its items are its children, one interface per index,
// made when first asked for and kept while the index exists.

#include <QAccessibleWidget>
#include <unordered_map>

class ContentAccessible final : public QAccessibleWidget {
 public:
  ContentAccessible(QWidget* window, QAccessible::Role role);
  ~ContentAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Drops the interfaces of indices the window no longer has.
  void ForgetItemsFrom(int count);

 private:
  mutable std::unordered_map<int, QAccessible::Id> Items;
};
