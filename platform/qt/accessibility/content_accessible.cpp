/*
 * Presents a widget's AccessibleContent to Qt as a table of one column, with a child interface for
 * each item. The content is fetched from the widget whenever a question needs it, and its absence
 * counts as no items and no selection. Child interfaces are made on first request and kept in
 * Items by index, as ids registered with Qt, until a model change leaves their index beyond the
 * end or this object goes.
 */
#include "platform/qt/accessibility/content_accessible.h"

#include <iterator>

#include "platform/qt/accessibility/item_accessible.h"
#include "platform/qt/accessibility/window_accessibility.h"
#include "platform/qt/painting/cp1252_text.h"

ContentAccessible::ContentAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

ContentAccessible::~ContentAccessible() {
  // Qt owns registered interfaces, so they are deleted through it by id.
  for (const auto& [index, id] : Items) QAccessible::deleteAccessibleInterface(id);
}

QString ContentAccessible::text(QAccessible::Text type) const {
  AccessibleContent* content = ContentOfWidget(widget());
  if (type == QAccessible::Name && content != nullptr) return FromCp1252(content->Name());
  return QAccessibleWidget::text(type);
}

QAccessible::State ContentAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focusable = true;
  return state;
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
  // Only the id is kept; the next request for this index gets the same object back through it.
  Items.emplace(index, QAccessible::registerAccessibleInterface(item));
  return item;
}

int ContentAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* item = dynamic_cast<const ItemAccessible*>(child);
  // An item of another parent, or one no longer valid, gives -1.
  return item != nullptr && item->parent() == this && item->isValid() ? item->ItemIndex() : -1;
}

// A reader asks for the item under a point on the screen; the items lie in
// the client area.
QAccessibleInterface* ContentAccessible::childAt(int x, int y) const {
  AccessibleContent* content = ContentOfWidget(widget());
  const QWidget* client = ClientOfWidget(widget());
  if (content == nullptr || client == nullptr) return nullptr;
  const QPoint point = client->mapFromGlobal(QPoint(x, y));
  if (!client->rect().contains(point)) return nullptr;
  // An index outside the items, such as -1, becomes nullptr in child().
  return child(content->ItemAt(TPoint{point.x(), point.y()}));
}

void* ContentAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The table interface is a base of its own, so the pointer must be converted to it before it
  // becomes a void*.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ContentAccessible::cellAt(int row, int column) const {
  return column == 0 ? child(row) : nullptr;
}

QList<QAccessibleInterface*> ContentAccessible::selectedCells() const {
  const int row = SelectedRow();
  if (row < 0) return {};
  return {child(row)};
}

QList<int> ContentAccessible::selectedRows() const {
  const int row = SelectedRow();
  if (row < 0) return {};
  return {row};
}

void ContentAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // When five items shrink to three, the interfaces for 3 and 4 go, while 0 to 2 keep their ids.
  ForgetItemsFrom(childCount());
}

int ContentAccessible::SelectedRow() const {
  AccessibleContent* content = ContentOfWidget(widget());
  return content != nullptr ? content->SelectedItem() : -1;
}

void ContentAccessible::ForgetItemsFrom(int count) {
  for (auto it = Items.begin(); it != Items.end();) {
    if (it->first < count) {
      ++it;
      continue;
    }
    QAccessible::deleteAccessibleInterface(it->second);
    // erase returns the following entry, so the loop advances by itself only past entries it
    // keeps.
    it = Items.erase(it);
  }
}
