#include "key_actions.h"

#include <QKeyEvent>

namespace {

KeyAction ActionOfKey(int key) {
  switch (key) {
    case Qt::Key_Up: return KeyAction::Previous;
    case Qt::Key_Down: return KeyAction::Next;
    case Qt::Key_Home: return KeyAction::First;
    case Qt::Key_End: return KeyAction::Last;
    case Qt::Key_PageUp: return KeyAction::PageUp;
    case Qt::Key_PageDown: return KeyAction::PageDown;
    case Qt::Key_Right: return KeyAction::ExpandOrFirstChild;
    case Qt::Key_Left: return KeyAction::CollapseOrParent;
    case Qt::Key_Space: return KeyAction::Toggle;
    case Qt::Key_Plus: return KeyAction::Expand;
    case Qt::Key_Minus: return KeyAction::Collapse;
    case Qt::Key_Asterisk: return KeyAction::ExpandBranch;
    default: return KeyAction::None;
  }
}

}  // namespace

KeyAction KeyActionOf(const QKeyEvent& event) {
  // Shift belongs to + and * on many layouts, and the keypad sends them with
  // KeypadModifier; any other modifier makes the key someone else's shortcut.
  const Qt::KeyboardModifiers others =
      event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  return others == Qt::NoModifier ? ActionOfKey(event.key()) : KeyAction::None;
}
