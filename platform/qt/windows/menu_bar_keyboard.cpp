#include "platform/qt/windows/menu_bar_keyboard.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Without a meta-object of its own the keyboard is told from the bar's other
// children by its C++ type.
MenuBarKeyboard* KeyboardOf(const QWidget& widget) {
  if (qobject_cast<const QMenuBar*>(&widget) == nullptr) return nullptr;
  for (QObject* child : widget.children())
    if (auto* keyboard = dynamic_cast<MenuBarKeyboard*>(child)) return keyboard;
  return nullptr;
}

bool IsKeyPress(const QEvent& event, Qt::Key key) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& press = static_cast<const QKeyEvent&>(event);
  return press.key() == key && (press.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The bar's own gesture of Alt pressed and released alone: Qt's menu bar
// has no other way in to its keyboard mode. The Alt key's own event tells
// its modifier the other way round, as the key's state before the press.
void PlayAltAlone(QMenuBar& bar) {
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(bar.window(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(bar.window(), &release);
}

}  // namespace

MenuBarKeyboard::MenuBarKeyboard(QMenuBar& bar) : QObject(&bar), Bar(bar) {
  bar.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &MenuBarKeyboard::FocusMoved);
  // Before the command runs, which may open a dialog or end the window.
  connect(&bar, &QMenuBar::triggered, this, &MenuBarKeyboard::Leave);
}

void MenuBarKeyboard::Watch(QMenu& popup) { popup.installEventFilter(this); }

bool MenuBarKeyboard::EnterMenu(QWidget& window) {
  auto* bar = window.findChild<QMenuBar*>();
  if (bar == nullptr || !bar->isVisible() || bar->actions().isEmpty()) return false;
  PlayAltAlone(*bar);
  return true;
}

bool MenuBarKeyboard::InUse(const QWidget& widget) {
  if (qobject_cast<const QMenu*>(&widget) != nullptr) return true;
  const auto* bar = qobject_cast<const QMenuBar*>(&widget);
  return bar != nullptr && bar->activeAction() != nullptr;
}

bool MenuBarKeyboard::ReleaseIdleFocus(QWidget& widget) {
  MenuBarKeyboard* keyboard = KeyboardOf(widget);
  if (keyboard == nullptr || InUse(widget)) return false;
  keyboard->ReturnFocus();
  return true;
}

void MenuBarKeyboard::FocusMoved(QWidget* from, QWidget* to) {
  if (to != &Bar || from == &Bar) return;
  // Focus coming back from one of the bar's popups is not a new use.
  if (from != nullptr && qobject_cast<QMenu*>(from->window()) != nullptr) return;
  Previous = from;
}

// Escape in a popup closes only the popup, and Qt leaves its title
// highlighted; Escape on the bar leaves the menu, and F10 leaves it from
// anywhere, as it entered. A popup closed some other way (a click outside
// it, say) may leave the bar idle with the focus; that is seen to once Qt is
// done.
bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched != &Bar) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!InUse(Bar)) ReturnFocus();
        },
        Qt::QueuedConnection);
    return false;
  }
  const bool leaving =
      (watched == &Bar && IsKeyPress(*event, Qt::Key_Escape)) || IsKeyPress(*event, Qt::Key_F10);
  if (!leaving || (watched == &Bar && Bar.activeAction() == nullptr)) return false;
  Leave();
  return true;
}

void MenuBarKeyboard::Leave() {
  for (QAction* title : Bar.actions())
    if (title->menu() != nullptr && title->menu()->isVisible()) title->menu()->hide();
  ReturnFocus();
}

// Losing the focus ends the bar's keyboard mode and its highlight.
void MenuBarKeyboard::ReturnFocus() {
  if (!Bar.hasFocus()) return;
  if (Previous)
    Previous->setFocus(Qt::MenuBarFocusReason);
  else
    Bar.clearFocus();
}
