#include "platform/qt/accessibility/window_accessibility.h"

#include <QAccessibleWidget>

#include "platform/qt/accessibility/content_accessible.h"
#include "platform/qt/accessibility/item_accessible.h"
#include "platform/qt/controls/static_control.h"
#include "platform/qt/windows/frame_window_widget.h"
#include "platform/window.h"

namespace {

AccessibleEventListener Listener = nullptr;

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

void AnnounceState(QAccessibleInterface* item, void (*mark)(QAccessible::State&)) {
  if (item == nullptr) return;
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(item, changed);
  Send(event);
}

void AnnounceSelection(QWidget& window, QAccessibleInterface* item) {
  if (item == nullptr) return;
  AnnounceState(item, [](QAccessible::State& s) { s.selected = true; });
  QAccessibleEvent selection(item, QAccessible::Selection);
  Send(selection);
  // A reader follows the focus; the selected line is where it is in the tree.
  const auto* frame = dynamic_cast<const FrameWindowWidget*>(&window);
  if (frame != nullptr && frame->Client().hasFocus()) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    Send(focus);
  }
}

}  // namespace

void InstallWindowAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&FrameworkWidgetAccessible);
    return true;
  }();
  (void)installed;
}

void ListenToAccessibleEvents(AccessibleEventListener listener) { Listener = listener; }

AccessibleContent* ContentOfWidget(const QWidget* window) {
  const auto* frame = dynamic_cast<const FrameWindowWidget*>(window);
  return frame != nullptr && frame->Object() != nullptr ? frame->Object()->GetAccessibleContent()
                                                        : nullptr;
}

// Interfaces are made only while someone listens: a click must not pay for
// what nobody reads.
void AnnounceAccessibleEvent(QWidget& window, AccessibleEvent event, int item) {
  if (!QAccessible::isActive() && Listener == nullptr) return;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
  if (tree == nullptr) return;
  switch (event) {
    case AccessibleEvent::SelectionChanged: AnnounceSelection(window, tree->child(item)); break;
    case AccessibleEvent::StateChanged:
      AnnounceState(tree->child(item), [](QAccessible::State& s) {
        s.checked = true;
        s.checkStateMixed = true;
      });
      break;
    case AccessibleEvent::ExpandedChanged:
      AnnounceState(tree->child(item), [](QAccessible::State& s) {
        s.expanded = true;
        s.collapsed = true;
      });
      break;
    case AccessibleEvent::ItemsChanged: {
      if (auto* content = dynamic_cast<ContentAccessible*>(tree))
        content->ForgetItemsFrom(content->childCount());
      QAccessibleTableModelChangeEvent reset(tree, QAccessibleTableModelChangeEvent::ModelReset);
      Send(reset);
      break;
    }
  }
}
