#pragma once
// The lock keys' state as the keyboard holds it. A key event carries the
// modifiers from before the event, and a lock that its key's second press
// turns off stays set until that key is released, so the X keyboard itself
// is asked, through its keyboard extension: after its lock keys, and
// whenever its state changes, whichever window has the focus.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <functional>
#include <optional>

struct LockStates {
  bool CapsLock = false;
  bool NumLock = false;

  bool operator==(const LockStates&) const = default;
};

// Where the lock states come from; nullopt where no keyboard tells them.
using LockReader = std::function<std::optional<LockStates>()>;

// The X keyboard's locked modifiers; nullopt off X11 or without the extension.
std::optional<LockStates> ReadXKeyboardLocks();

// Calls back on every state change of the X keyboard; does nothing off X11.
class KeyboardLockWatcher final : public QAbstractNativeEventFilter {
 public:
  explicit KeyboardLockWatcher(std::function<void()> changed);
  ~KeyboardLockWatcher() override;
  KeyboardLockWatcher(const KeyboardLockWatcher&) = delete;
  KeyboardLockWatcher& operator=(const KeyboardLockWatcher&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> Changed;
  int EventBase = -1;  // the extension's first event code; -1 while not watching
};
