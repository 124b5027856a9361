#pragma once
// Keys as the program sees them: every key event of one of the program's
// windows becomes a key message (WM_KEYDOWN, WM_SYSKEYDOWN with Alt, and the
// matching up messages) with a virtual key, offered to the message filter
// before Qt dispatches the event; the filter taking it consumes the event.
// Alt+F4 that nobody took asks the window to close, like the title bar's
// Close; F10 enters the window's menu bar. Keys go to a menu only while it
// is in use. The held modifiers and the toggle keys' states are kept for
// GetKeyState; when the locks change with no key message of the program's
// to say so, each top-level window is sent WM_NULL through the filter, so
// that what shows them can look again.

#include <QKeyEvent>
#include <QObject>
#include <QWindow>
#include <functional>

#include "platform/qt/input/keyboard_locks.h"
#include "platform/win_types.h"

// The virtual key of a Qt key, 0 for keys without one.
UINT VirtualKeyOf(int qtKey);
// The Qt key of a virtual key, 0 for keys without one.
int QtKeyOf(UINT virtualKey);
// Presses and releases the key on the Qt window, as the keyboard does.
void PressKeyOn(QWindow& window, UINT virtualKey);

class KeyboardState {
 public:
  // Caps Lock and Num Lock are read from the keyboard at once and after
  // each press or release of theirs, where readLocks answers; elsewhere,
  // and for Scroll Lock and Insert, each press switches the state, from off.
  explicit KeyboardState(LockReader readLocks = nullptr);
  // Qt says which modifiers are held.
  void Observe(const QKeyEvent& event);
  // Reads the locks from the keyboard again; true when they changed.
  bool RefreshLocks();
  int16_t State(int virtualKey) const;

 private:
  // False where the keyboard does not tell.
  bool TakeLocksFromKeyboard();

  LockReader ReadLocks;
  Qt::KeyboardModifiers Held;
  LockStates Locks;
  bool ScrollOn = false;
  bool InsertOn = false;
};

class KeyboardInput final : public QObject {
 public:
  // Watches the application's key events until it goes. windowOf: the
  // program's window that a widget belongs to, or null; offer: the filter.
  // readLocks: where the lock keys' states come from.
  KeyboardInput(std::function<HWND(const QWidget*)> windowOf, std::function<bool(const MSG&)> offer,
                LockReader readLocks = ReadXKeyboardLocks);
  ~KeyboardInput() override;

  const KeyboardState& State() const { return Keys; }
  // Reads the locks again, as the keyboard's state changed or the program
  // got the focus back, and wakes the windows if they changed.
  void LocksMayHaveChanged();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TranslateKeyEvent(QObject* watched, const QEvent& event);
  bool Translate(QWidget& target, const QKeyEvent& event);
  static bool RunSystemKey(QWidget& window, const QKeyEvent& event, UINT key);

  std::function<HWND(const QWidget*)> WindowOf;
  std::function<bool(const MSG&)> Offer;
  KeyboardState Keys;
  KeyboardLockWatcher LockWatcher;
};
