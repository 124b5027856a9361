#pragma once
// The window system underneath the framework: one backend at a time serves
// every window operation through this one interface. The Qt backend
// (platform/qt/windows/qt_window_system.h) puts real windows on screen; tests
// install a recording backend that keeps windows in memory
// (tests/support/recording_window_system.h).
//
// The comments below are the contract a backend keeps, call by call. Where a
// call needs a screen, a keyboard or a user, they say what a backend without
// one answers (tests/support/headless_window_system.h answers so).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/accessible_content.h"
#include "platform/drawing_surface.h"
#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/rgba_image.h"
#include "platform/win_types.h"

class TWindow;

struct CREATESTRUCT {
  DWORD ExStyle = 0;
  std::string ClassName;
  std::string Title;
  DWORD Style = 0;
  int X = 0;
  int Y = 0;
  int W = 0;  // outer size: border and scroll bars included
  int H = 0;
  HWND Parent = nullptr;
  int Id = 0;
};

// Every call is pure virtual: a backend states what each one does, even
// where that is nothing, so a call it forgets is a compile error.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // --- Windows: making and destroying them, their place, text, focus and
  // icon, and the messages sent to them.

  // The object receives the window's messages; it may be null for windows
  // the framework does not wrap (dialog controls). Null when the window
  // cannot exist (a child without a live parent, an unknown class without
  // an object).
  virtual HWND CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) = 0;
  // WM_DESTROY reaches the window, then its children; every handle of the
  // branch is dead afterwards. Handles are never reused, and a dead handle
  // is harmless in every call.
  virtual void DestroyWindow(HWND window) = 0;
  virtual bool IsWindow(HWND window) const = 0;
  virtual TWindow* GetWindowObject(HWND window) const = 0;
  virtual void ShowWindow(HWND window, int show) = 0;
  // Moves and sizes a window (outer rectangle, in its parent's client
  // coordinates, or on the screen for a top-level window); with repaint the
  // whole client area becomes invalid and is to be erased. A backend
  // without screen leaves windows where they were made.
  virtual void MoveWindow(HWND window, const TRect& outer, bool repaint) = 0;
  virtual HWND GetParent(HWND window) const = 0;
  virtual HWND GetDlgItem(HWND parent, int id) const = 0;
  virtual void SetWindowText(HWND window, const char* text) = 0;
  // Copies at most size - 1 characters and always ends the text; returns
  // the number copied.
  virtual int GetWindowText(HWND window, char* buffer, int size) const = 0;
  // The client area is the outer rectangle less the border and each shown
  // scroll bar.
  virtual TRect GetClientRect(HWND window) const = 0;
  virtual TRect GetWindowRect(HWND window) const = 0;  // screen coordinates
  virtual TPoint ScreenToClient(HWND window, TPoint screen) const = 0;
  // Sends WM_SETFOCUS to the window that gets the focus; returns the one
  // that had it.
  virtual HWND SetFocus(HWND window) = 0;
  virtual HWND GetFocus() const = 0;
  // The icon a top-level window shows, in every size the group has; none on
  // a backend without screen.
  virtual void SetWindowIcon(HWND window, const std::vector<RgbaImage>& images) = 0;
  // Messages are delivered synchronously to the window's object.
  virtual LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;

  // --- Painting a window's client area. The backend keeps each window's
  // pixels: what the program painted stays until it paints it again, and
  // nothing asks the program to repaint what it painted before.

  // Adds the rectangle (the whole client area for null) to the invalid
  // region. With erase the area shows the window colour when painting
  // starts; without, it keeps its pixels for the program to paint over.
  virtual void InvalidateRect(HWND window, const TRect* rect, bool erase) = 0;
  // Paints the invalid region before it returns: WM_PAINT goes to the
  // window's object at once, and only while something is invalid. A window
  // that does not paint is still erased and validated.
  virtual void UpdateWindow(HWND window) = 0;
  // Moves the pixels of the client area and the pending invalid areas by
  // (dx, dy) and invalidates nothing itself: the program invalidates the
  // strip uncovered.
  virtual void ScrollWindow(HWND window, int dx, int dy) = 0;
  // Takes the invalid region: fills its areas to erase with the window
  // colour and returns a surface whose drawing is clipped to the region
  // exactly, the union of its rectangles, not their bounding box;
  // ps.rcPaint is that box and ps.fErase false, the erasing being done.
  // Null while the window is already painting or has no pixels.
  virtual std::unique_ptr<DrawingSurface> BeginPaint(HWND window, PAINTSTRUCT& ps) = 0;
  // Ends the painting BeginPaint began and shows what was painted.
  virtual void EndPaint(HWND window, const PAINTSTRUCT& ps) = 0;

  // --- A window's own scroll bars, and the mouse cursor.

  // A bar whose range is empty is hidden and gives its room to the client area.
  virtual void SetScrollRange(HWND window, int bar, int min, int max, bool redraw) = 0;
  virtual void SetScrollPos(HWND window, int bar, int pos, bool redraw) = 0;
  // IDC_ARROW and IDC_WAIT; null for any other id.
  virtual HCURSOR LoadCursor(HINSTANCE instance, int id) = 0;
  // Returns the cursor shown before.
  virtual HCURSOR SetCursor(HCURSOR cursor) = 0;

  // --- The menu bars of top-level windows.

  // The menu bar of a top-level window, made from a menu template's items;
  // null when the backend shows no menus (one without screen). The window
  // owns the menu. A popup opening sends the window WM_INITMENUPOPUP
  // (wParam: the popup's menu); highlighting sends WM_MENUSELECT (the item's
  // command id, or a popup's position, and MF_ flags in the high word;
  // lParam: the menu holding it), followed by WM_ENTERIDLE (MSGF_MENU) once
  // nothing else is waiting; closing the menu sends WM_MENUSELECT with flags
  // 0xFFFF and lParam 0; choosing an item sends WM_COMMAND with its id.
  virtual HMENU SetMenu(HWND window, const std::vector<MenuItemTemplate>& bar) = 0;
  // The number of items; -1 for a menu the backend does not know.
  virtual int GetMenuItemCount(HMENU menu) const = 0;
  // The command id of the item at position pos; 0xFFFFFFFF for a popup, 0
  // for a separator or a position outside the menu.
  virtual UINT GetMenuItemID(HMENU menu, int pos) const = 0;
  // MF_ENABLED or MF_GRAYED, by command id or MF_BYPOSITION; returns the
  // earlier state, or 0xFFFFFFFF when there is no such item.
  virtual UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) = 0;

  // --- The keyboard's state, the message loop, modal runs and message boxes.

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
  // the key states can read them again. An exception that a message handler
  // throws while the loop runs ends the loop and is thrown again from here. A
  // backend without input returns 0 at once.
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

  // --- The window classes of the dialog control library.

  // Registers the library's classes for the dialogs made from then on; its
  // buttons take their pictures from the compiled resources, whose bytes
  // must stay until the library is unregistered. A backend without the
  // library's looks (one without screen) registers nothing, and its dialogs
  // put placeholders where the library's controls would be.
  virtual void RegisterDialogLibrary(std::span<const uint8_t> resources) = 0;
  virtual void UnregisterDialogLibrary() = 0;

  // --- The screen's measures, the fonts drawn with, and the system colours.

  virtual std::shared_ptr<const TFontImpl> CreateFontImpl(const LOGFONT& logFont) = 0;
  virtual int GetDeviceCaps(int index) const = 0;
  virtual DWORD GetDialogBaseUnits() const = 0;
  virtual COLORREF GetSysColor(int index) const = 0;

  // --- Announcements to assistive technology.

  // Passes a window's announcement on to whoever listens (a screen reader);
  // what it reads comes from the window object's GetAccessibleRole and
  // GetAccessibleContent. Nobody listens on a backend without screen.
  virtual void NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) = 0;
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
