#pragma once
// The keyboard's state, the message loop, modal runs and message boxes.

#include <cstdint>
#include <functional>

#include "platform/win_types.h"

class InputAndModalRuns {
 public:
  virtual ~InputAndModalRuns() = default;

  // The key's state: bit 15 set while it is held (as the last key message
  // left it), bit 0 set while a toggle key (Caps Lock, Num Lock, Scroll
  // Lock, Insert) is toggled on, the locks as the keyboard holds them where
  // it tells. All clear for a backend without a keyboard.
  virtual int16_t GetKeyState(int virtualKey) const = 0;

  // The message loop: dispatches input until PostQuitMessage and returns its
  // code. Every key message (WM_KEYDOWN, WM_SYSKEYDOWN) is first offered to
  // the filter, which returns true when it has handled the message (an
  // accelerator). When a lock changes with no key message to tell it, each
  // top-level window gets a WM_NULL through the filter, so that what shows
  // the key states can read them again. An exception that a message handler throws while the loop
  // runs ends the loop and is thrown again from here. A backend without input
  // returns 0 at once.
  virtual void SetMessageFilter(std::function<bool(const MSG&)> filter) = 0;
  virtual int RunMessageLoop() = 0;
  virtual void PostQuitMessage(int exitCode) = 0;

  // Modal runs of dialogs: shows the window and dispatches input until
  // EndModal for it; meanwhile no other top-level window gets input, and in
  // the dialog Enter clicks its default push button and Escape sends it
  // WM_COMMAND IDCANCEL (lParam: the dialog itself). An exception that a
  // message handler throws during the run ends it and is thrown from
  // RunModal. A backend without input returns at once.
  virtual void RunModal(HWND window) = 0;
  virtual void EndModal(HWND window) = 0;

  // A message box where the user can see one; IDOK at once where nobody can.
  virtual int MessageBox(HWND owner, const char* text, const char* caption, UINT type) = 0;
};
