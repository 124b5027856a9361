/*
 * Answers Qt's accessibility questions about a single item by reading the window's content anew on
 * each call and translating the item into Qt's strings, states, screen rectangle and action names.
 * The interface holds nothing but a guarded window pointer and an index, so isValid() compares the
 * index with the current item count before text, bounds, state or action names are read.
 * ActionName() ties actionNames() to doAction(): the string that one offers is the string by which
 * the other finds the action again.
 */
#include "platform/qt/accessibility/item_accessible.h"

#include "platform/accessible_description.h"
#include "platform/qt/accessibility/window_accessibility.h"
#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/windows/frame_window_widget.h"

namespace {

// Both the offering and the running of actions walk this table, so an action missing here can be
// neither listed nor invoked. Its order is the order in which the names are offered.
constexpr AccessibleAction AllActions[AccessibleActionCount] = {
    AccessibleAction::Toggle, AccessibleAction::Expand, AccessibleAction::Collapse,
    AccessibleAction::Select};

}  // namespace

const char* ActionName(AccessibleAction action) {
  switch (action) {
    case AccessibleAction::Toggle: return "toggle";
    case AccessibleAction::Expand: return "expand";
    case AccessibleAction::Collapse: return "collapse";
    case AccessibleAction::Select: break;
  }
  return "select";
}

// Collapsed is derived, so that a closed branch differs from a leaf: with Expandable and Expanded
// both false, neither expanded nor collapsed is set. Whether the item is focused or offscreen
// depends on the window, which state() adds.
QAccessible::State ItemState(const AccessibleItem& item) {
  QAccessible::State state;
  state.checkable = item.Checkable;
  state.checked = item.Check == CheckMark::Checked;
  state.checkStateMixed = item.Check == CheckMark::Mixed;
  state.readOnly = item.ReadOnly;
  state.expandable = item.Expandable;
  state.expanded = item.Expanded;
  state.collapsed = item.Expandable && !item.Expanded;
  state.selectable = true;
  state.selected = item.Selected;
  state.focusable = true;
  return state;
}

AccessibleContent* ItemAccessible::Content() const { return ContentOfWidget(Window.data()); }

// The count is asked for each time, so an interface that outlives its item turns invalid by
// itself: index 3 is valid among four items and no longer among three.
bool ItemAccessible::isValid() const {
  AccessibleContent* content = Content();
  return content != nullptr && Index < content->ItemCount();
}

QAccessibleInterface* ItemAccessible::parent() const {
  return Window ? QAccessible::queryAccessibleInterface(Window.data()) : nullptr;
}

QString ItemAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  const AccessibleItem item = Content()->Item(Index);
  if (type == QAccessible::Name) return FromCp1252(item.Name);
  if (type == QAccessible::Description) return FromCp1252(ReaderDescription(item));
  return {};
}

QRect ItemAccessible::rect() const {
  if (!isValid()) return {};
  // The bounds are in client coordinates with right and bottom exclusive: left 10 and right 50
  // give a width of 40. Only the corner needs mapping to the screen, as the size stays the same.
  const TRect bounds = Content()->ItemBounds(Index);
  return QRect(ClientOfWidget(Window.data())->mapToGlobal(QPoint(bounds.left, bounds.top)),
               QSize(bounds.right - bounds.left, bounds.bottom - bounds.top));
}

// The focused item is the selected one while the window has the focus.
QAccessible::State ItemAccessible::state() const {
  if (!isValid()) {
    QAccessible::State gone;
    gone.invalid = true;
    return gone;
  }
  AccessibleContent& content = *Content();
  QAccessible::State state = ItemState(content.Item(Index));
  // Not null here: a valid item means that the widget is a framework window, which is also what
  // ClientOfWidget() requires.
  const QWidget* client = ClientOfWidget(Window.data());
  state.focused = state.selected && client->hasFocus();
  state.offscreen = !client->rect().intersects(QRectOf(content.ItemBounds(Index)));
  return state;
}

bool ItemAccessible::isSelected() const {
  AccessibleContent* content = Content();
  return content != nullptr && Index == content->SelectedItem();
}

// The casts matter because the class has several bases: the void pointer must hold the address of
// the requested base, which can differ from this.
void* ItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

QStringList ItemAccessible::actionNames() const {
  if (!isValid()) return {};
  const AccessibleItem item = Content()->Item(Index);
  QStringList names;
  for (const AccessibleAction action : AllActions)
    if (item.Offers(action)) names << QString::fromLatin1(ActionName(action));
  return names;
}

void ItemAccessible::doAction(const QString& actionName) {
  AccessibleContent* content = Content();
  if (content == nullptr) return;
  for (const AccessibleAction action : AllActions)
    if (actionName == QLatin1String(ActionName(action))) content->DoAction(Index, action);
}
