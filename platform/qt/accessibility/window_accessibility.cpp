/*
 * Joins the framework's windows to Qt's accessibility in two directions. When Qt asks about a
 * widget, the installed factory makes an interface with the role and content of the window object
 * behind it; when a window reports a change, AnnounceAccessibleEvent() finds the item's interface
 * and turns the change into one or more Qt events. Those events leave through Send(), where the
 * process-wide Listener decides whether Qt or the listener gets them. The factory has to be
 * installed before Qt is first asked about a framework window, or these interfaces are not the
 * ones it finds.
 */
#include "platform/qt/accessibility/window_accessibility.h"

#include <QAccessibleWidget>

#include "platform/accessible_description.h"
#include "platform/qt/accessibility/announcement_accessible.h"
#include "platform/qt/accessibility/content_accessible.h"
#include "platform/qt/accessibility/item_accessible.h"
#include "platform/qt/controls/static_control.h"
#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/windows/frame_window_widget.h"
#include "platform/window.h"

namespace {

AccessibleEventListener Listener = nullptr;

// The events are locals of the callers, so a listener may use the pointer only during the call.
void Send(QAccessibleEvent& event) {
  if (Listener != nullptr)
    Listener(&event);
  else
    QAccessible::updateAccessibility(&event);
}

QAccessible::Role QtRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Frame: return QAccessible::Window;
    case AccessibleRole::Dialog: return QAccessible::Dialog;
    case AccessibleRole::Tree: return QAccessible::Tree;
    case AccessibleRole::Client: break;
  }
  return QAccessible::Client;
}

// Null means that the factory has no answer and Qt goes on to its other factories. Qt takes
// ownership of a returned interface and keeps it for the object, so the role and the choice
// between the two interface types are settled when it is made, not at each query.
QAccessibleInterface* FrameworkWidgetAccessible(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<FrameWindowWidget*>(object)) {
    TWindow* window = frame->Object();
    if (window == nullptr) return nullptr;
    const QAccessible::Role role = QtRole(window->GetAccessibleRole());
    if (window->GetAccessibleContent() != nullptr) return new ContentAccessible(frame, role);
    return new QAccessibleWidget(frame, role);
  }
  if (auto* text = dynamic_cast<StaticControl*>(object))
    return new QAccessibleWidget(text, QAccessible::StaticText);
  return nullptr;
}

// The state in a state change event names the bits that changed, not their new values. Hence mark
// sets a bit to true even when the item has just lost that state; the receiver reads the present
// value from the interface.
void AnnounceState(QAccessibleInterface* item, void (*mark)(QAccessible::State&)) {
  if (item == nullptr) return;
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(item, changed);
  Send(event);
}

// The bridge tells a reader the item's selected state as it is now.
void AnnounceSelection(QAccessibleInterface* item, QAccessible::Event selection) {
  if (item == nullptr) return;
  AnnounceState(item, [](QAccessible::State& s) { s.selected = true; });
  QAccessibleEvent event(item, selection);
  Send(event);
}

// A reader follows the focus; the selected line is where it is in the tree.
void AnnounceFocus(const QWidget& window, QAccessibleInterface* item) {
  const QWidget* client = ClientOfWidget(&window);
  // Without the focus in the client area, a selection changed by the program would pull the reader
  // away from the window the user is working in.
  if (item == nullptr || client == nullptr || !client->hasFocus()) return;
  QAccessibleEvent focus(item, QAccessible::Focus);
  Send(focus);
}

// A reader ignores the check state of an item with a branch, and the bridge
// drops the branch's; for the focused item, the program's notification says
// them.
void AnnounceBranch(QWidget& window, QAccessibleInterface* line, int index) {
  AccessibleContent* content = ContentOfWidget(&window);
  // Focused means selected while the client area has the focus, so changes to other branches stay
  // silent.
  if (content == nullptr || line == nullptr || !line->state().focused) return;
  const AccessibleItem item = content->Item(index);
  if (!item.Expandable) return;
  AnnouncementAccessible& announcement = TheAnnouncement();
  // The text must be in place before the event goes out, as the receiver may read it from the
  // interface at once.
  announcement.Set(window, FromCp1252(BranchAnnouncement(item)));
  QAccessibleEvent shown(&announcement, QAccessible::ObjectShow);
  Send(shown);
}

}  // namespace

void InstallWindowAccessibility() {
  // The initialiser of a static local runs once, so later calls leave the installed factory as it
  // is.
  static const bool installed = [] {
    QAccessible::installFactory(&FrameworkWidgetAccessible);
    return true;
  }();
  (void)installed;
}

void ListenToAccessibleEvents(AccessibleEventListener listener) { Listener = listener; }

// A null widget is allowed, since the cast of a null pointer gives null. Item interfaces rely on
// this when their window is gone.
AccessibleContent* ContentOfWidget(const QWidget* window) {
  const auto* frame = dynamic_cast<const FrameWindowWidget*>(window);
  return frame != nullptr && frame->Object() != nullptr ? frame->Object()->GetAccessibleContent()
                                                        : nullptr;
}

const QWidget* ClientOfWidget(const QWidget* window) {
  const auto* frame = dynamic_cast<const FrameWindowWidget*>(window);
  return frame != nullptr ? &frame->Client() : nullptr;
}

// Interfaces are made only while someone listens: a click must not pay for
// what nobody reads.
void AnnounceAccessibleEvent(QWidget& window, AccessibleEvent event, int item) {
  if (!QAccessible::isActive() && Listener == nullptr) return;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
  if (tree == nullptr) return;
  QAccessibleInterface* line = tree->child(item);
  switch (event) {
    case AccessibleEvent::SelectionChanged:
      AnnounceSelection(line, QAccessible::Selection);
      AnnounceFocus(window, line);
      break;
    case AccessibleEvent::SelectionLeft:
      AnnounceSelection(line, QAccessible::SelectionRemove);
      break;
    case AccessibleEvent::StateChanged:
      // The mark has three values in two bits, and which of them changed is not known here. From
      // mixed to checked both change, from unchecked to checked only one, so both are named.
      AnnounceState(line, [](QAccessible::State& s) {
        s.checked = true;
        s.checkStateMixed = true;
      });
      AnnounceBranch(window, line, item);
      break;
    case AccessibleEvent::ExpandedChanged:
      AnnounceState(line, [](QAccessible::State& s) {
        s.expanded = true;
        s.collapsed = true;
      });
      AnnounceBranch(window, line, item);
      break;
    case AccessibleEvent::ItemsChanged: {
      // The count is already the new one: after a drop from ten items to six, the interfaces of
      // indices 6 to 9 go. This comes before the reset, so that a reader asking again in response
      // does not meet them.
      if (auto* content = dynamic_cast<ContentAccessible*>(tree))
        content->ForgetItemsFrom(content->childCount());
      QAccessibleTableModelChangeEvent reset(tree, QAccessibleTableModelChangeEvent::ModelReset);
      Send(reset);
      break;
    }
  }
}
