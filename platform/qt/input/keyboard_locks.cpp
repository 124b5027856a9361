#include "platform/qt/input/keyboard_locks.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>
#include <utility>

// After Qt's headers: Xlib's macros (KeyPress, None, Bool) would clash with them.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

Display* XDisplay() {
  if (qGuiApp == nullptr) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

std::optional<LockStates> ReadXKeyboardLocks() {
  Display* display = XDisplay();
  XkbStateRec state;
  if (display == nullptr || XkbGetState(display, XkbUseCoreKbd, &state) != Success)
    return std::nullopt;
  // Num Lock sits on whichever modifier the keymap gives it.
  const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
  return LockStates{(state.locked_mods & LockMask) != 0,
                    numLock != 0 && (state.locked_mods & numLock) != 0};
}

KeyboardLockWatcher::KeyboardLockWatcher(std::function<void()> changed)
    : Changed(std::move(changed)) {
  Display* display = XDisplay();
  int opcode = 0;
  int errorBase = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (display == nullptr ||
      !XkbQueryExtension(display, &opcode, &EventBase, &errorBase, &major, &minor)) {
    EventBase = -1;
    return;
  }
  // Adds the locks to the state changes reported to this client; what Qt
  // asked for stays selected.
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                        XkbModifierLockMask);
  XFlush(display);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyboardLockWatcher::~KeyboardLockWatcher() {
  if (EventBase >= 0 && QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// An extension event has the extension's code in its first byte (the top
// bit marks events sent by clients) and its own kind in the second.
bool KeyboardLockWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(message);
  if ((bytes[0] & 0x7F) == EventBase && bytes[1] == XkbStateNotify) Changed();
  return false;
}
