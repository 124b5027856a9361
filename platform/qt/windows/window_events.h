#pragma once
// What the widgets of a window tell the window system: input turned into
// messages, a request to paint what is invalid, and the arrival of the focus.

#include "platform/win_types.h"

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // Delivers a message to the window's object; nothing happens for a window
  // that is gone or has no object.
  virtual void Deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual void PaintInvalid(HWND window) = 0;
  virtual void FocusEntered(HWND window) = 0;
};
