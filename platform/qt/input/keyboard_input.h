#pragma once
// Keys as the program sees them: every key event of one of the program's
// windows becomes a key message (WM_KEYDOWN, WM_SYSKEYDOWN with Alt, and the
// matching up messages) with a virtual key, offered to the message filter
// before Qt dispatches the event; the filter taking it consumes the event.
// Alt+F4 that nobody took asks the window to close, like the title bar's
// Close; F10 enters the window's menu bar. Keys go to a menu only while it
// is in use. The held modifiers and the toggle keys' states are kept for
// GetKeyState.

#include <QKeyEvent>
#include <QObject>
#include <QWindow>
#include <functional>

#include "platform/win_types.h"

// The virtual key of a Qt key, 0 for keys without one.
UINT VirtualKeyOf(int qtKey);
// The Qt key of a virtual key, 0 for keys without one.
int QtKeyOf(UINT virtualKey);
// Presses and releases the key on the Qt window, as the keyboard does.
void PressKeyOn(QWindow& window, UINT virtualKey);

class KeyboardState {
 public:
  // Qt says which modifiers are held; on X11 the event also carries the
  // Caps Lock and Num Lock states. Otherwise each press of a toggle key
  // (Caps Lock, Num Lock, Scroll Lock, Insert) switches its state, from off.
  void Observe(const QKeyEvent& event, bool x11);
  int16_t State(int virtualKey) const;

 private:
  Qt::KeyboardModifiers Held;
  bool CapsOn = false;
  bool NumOn = false;
  bool ScrollOn = false;
  bool InsertOn = false;
};

class KeyboardInput final : public QObject {
 public:
  // Watches the application's key events until it goes. windowOf: the
  // program's window that a widget belongs to, or null; offer: the filter.
  KeyboardInput(std::function<HWND(const QWidget*)> windowOf,
                std::function<bool(const MSG&)> offer);
  ~KeyboardInput() override;

  const KeyboardState& State() const { return Keys; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Translate(QWidget& target, const QKeyEvent& event);
  static bool RunSystemKey(QWidget& window, const QKeyEvent& event, UINT key);

  std::function<HWND(const QWidget*)> WindowOf;
  std::function<bool(const MSG&)> Offer;
  KeyboardState Keys;
};
