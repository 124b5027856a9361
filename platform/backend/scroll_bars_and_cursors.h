#pragma once
// A window's own scroll bars, and the mouse cursor.

#include "platform/win_types.h"

class ScrollBarsAndCursors {
 public:
  virtual ~ScrollBarsAndCursors() = default;

  // A bar whose range is empty is hidden.
  virtual void SetScrollRange(HWND window, int bar, int min, int max, bool redraw) = 0;
  virtual void SetScrollPos(HWND window, int bar, int pos, bool redraw) = 0;

  virtual HCURSOR LoadCursor(HINSTANCE instance, int id) = 0;
  virtual HCURSOR SetCursor(HCURSOR cursor) = 0;
};
