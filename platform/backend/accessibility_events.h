#pragma once
// Announcements to assistive technology.

#include "platform/accessible_content.h"
#include "platform/win_types.h"

class AccessibilityEvents {
 public:
  virtual ~AccessibilityEvents() = default;

  // Passes a window's announcement on to whoever listens (a screen reader);
  // what it reads comes from the window object's GetAccessibleRole and
  // GetAccessibleContent.
  virtual void NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) = 0;
};
