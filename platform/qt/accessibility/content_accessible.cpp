#include "platform/qt/accessibility/content_accessible.h"

#include <iterator>

#include "platform/qt/accessibility/item_accessible.h"
#include "platform/qt/accessibility/window_accessibility.h"

ContentAccessible::ContentAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

ContentAccessible::~ContentAccessible() {
  for (const auto& [index, id] : Items) QAccessible::deleteAccessibleInterface(id);
}

int ContentAccessible::childCount() const {
  AccessibleContent* content = ContentOfWidget(widget());
  return content != nullptr ? content->ItemCount() : 0;
}

QAccessibleInterface* ContentAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (const auto found = Items.find(index); found != Items.end())
    return QAccessible::accessibleInterface(found->second);
  auto* item = new ItemAccessible(widget(), index);
  Items.emplace(index, QAccessible::registerAccessibleInterface(item));
  return item;
}

int ContentAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* item = dynamic_cast<const ItemAccessible*>(child);
  return item != nullptr && item->parent() == this && item->isValid() ? item->ItemIndex() : -1;
}

// Items have no place that a point could find cheaply; readers find them by index.
QAccessibleInterface* ContentAccessible::childAt(int, int) const { return nullptr; }

void ContentAccessible::ForgetItemsFrom(int count) {
  for (auto it = Items.begin(); it != Items.end();) {
    if (it->first < count) {
      ++it;
      continue;
    }
    QAccessible::deleteAccessibleInterface(it->second);
    it = Items.erase(it);
  }
}
