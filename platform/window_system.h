#pragma once
// The window system underneath the framework: one backend at a time serves
// every window operation, through the narrow interfaces of platform/backend/
// that it combines. The Qt backend puts real windows on screen; tests install
// a recording backend that keeps windows in memory.

#include "platform/backend/accessibility_events.h"
#include "platform/backend/dialog_library_classes.h"
#include "platform/backend/input_and_modal_runs.h"
#include "platform/backend/menu_bars.h"
#include "platform/backend/screen_fonts_and_colours.h"
#include "platform/backend/scroll_bars_and_cursors.h"
#include "platform/backend/window_management.h"
#include "platform/backend/window_painting.h"

// Every call is pure virtual: a backend states what each one does, even
// where that is nothing, so a call it forgets is a compile error.
class WindowSystem : public WindowManagement,
                     public WindowPainting,
                     public ScrollBarsAndCursors,
                     public MenuBars,
                     public InputAndModalRuns,
                     public DialogLibraryClasses,
                     public ScreenFontsAndColours,
                     public AccessibilityEvents {
 public:
  ~WindowSystem() override = default;
};

// The backend in use. Asking for it while none is installed is a programming
// error and throws std::logic_error.
WindowSystem& TheWindowSystem();

// Installs a backend for the lifetime of the scope, restoring the previous one.
class WindowSystemScope {
 public:
  explicit WindowSystemScope(WindowSystem& system);
  ~WindowSystemScope();
  WindowSystemScope(const WindowSystemScope&) = delete;
  WindowSystemScope& operator=(const WindowSystemScope&) = delete;

 private:
  WindowSystem* Previous;
};
