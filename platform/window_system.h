#pragma once
// The window system underneath the framework: one backend at a time serves
// every window operation. The Qt backend puts real windows on screen; tests
// install a recording backend that keeps windows in memory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/accessible_content.h"
#include "platform/dc.h"
#include "platform/drawing_surface.h"
#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/win_types.h"

class TWindow;
struct MenuItemTemplate;
struct RgbaImage;
class ResourceFile;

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

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Window management. The object receives the window's messages; it may be
  // null for windows the framework does not wrap (dialog controls).
  virtual HWND CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) = 0;
  virtual void DestroyWindow(HWND window) = 0;
  virtual bool IsWindow(HWND window) const = 0;
  virtual TWindow* GetWindowObject(HWND window) const = 0;
  virtual void ShowWindow(HWND window, int show) = 0;
  virtual HWND GetParent(HWND window) const = 0;
  virtual HWND GetDlgItem(HWND parent, int id) const = 0;
  virtual void SetWindowText(HWND window, const char* text) = 0;
  virtual int GetWindowText(HWND window, char* buffer, int size) const = 0;
  virtual TRect GetClientRect(HWND window) const = 0;
  virtual TRect GetWindowRect(HWND window) const = 0;  // screen coordinates
  virtual TPoint ScreenToClient(HWND window, TPoint screen) const = 0;
  virtual HWND SetFocus(HWND window) = 0;
  virtual HWND GetFocus() const = 0;

  // Messages are delivered synchronously to the window's object.
  virtual LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;

  // Invalidation and painting.
  virtual void InvalidateRect(HWND window, const TRect* rect, bool erase) = 0;
  virtual void UpdateWindow(HWND window) = 0;
  virtual void ScrollWindow(HWND window, int dx, int dy) = 0;
  virtual std::unique_ptr<DrawingSurface> BeginPaint(HWND window, PAINTSTRUCT& ps) = 0;
  virtual void EndPaint(HWND window, const PAINTSTRUCT& ps) = 0;

  // Window scroll bars; a bar whose range is empty is hidden.
  virtual void SetScrollRange(HWND window, int bar, int min, int max, bool redraw) = 0;
  virtual void SetScrollPos(HWND window, int bar, int pos, bool redraw) = 0;

  // Cursors.
  virtual HCURSOR LoadCursor(HINSTANCE instance, int id) = 0;
  virtual HCURSOR SetCursor(HCURSOR cursor) = 0;

  // Modal runs of dialogs: shows the window and dispatches input until
  // EndModal for it; meanwhile no other top-level window gets input, and in
  // the dialog Enter clicks its default push button and Escape sends it
  // WM_COMMAND IDCANCEL (lParam: the dialog itself). An exception that a
  // message handler throws during the run ends it and is thrown from
  // RunModal. A backend without input returns at once.
  virtual void RunModal(HWND) {}
  virtual void EndModal(HWND) {}

  // Moves and sizes a window (outer rectangle, in its parent's client
  // coordinates, or on the screen for a top-level window); with repaint the
  // whole client area becomes invalid and is to be erased.
  virtual void MoveWindow(HWND, const TRect& /*outer*/, bool /*repaint*/) {}

  // The menu bar of a top-level window, made from a menu template's items;
  // null when the backend shows no menus. The window owns the menu. A popup
  // opening sends the window WM_INITMENUPOPUP (wParam: the popup's menu);
  // highlighting sends WM_MENUSELECT (the item's command id, or a popup's
  // position, and MF_ flags in the high word; lParam: the menu holding it),
  // followed by WM_ENTERIDLE (MSGF_MENU) once nothing else is waiting;
  // closing the menu sends WM_MENUSELECT with flags 0xFFFF and lParam 0;
  // choosing an item sends WM_COMMAND with its id.
  virtual HMENU SetMenu(HWND, const std::vector<MenuItemTemplate>& /*bar*/) { return nullptr; }
  virtual int GetMenuItemCount(HMENU) const { return -1; }
  // The command id of the item at position pos; 0xFFFFFFFF for a popup, 0
  // for a separator or a position outside the menu.
  virtual UINT GetMenuItemID(HMENU, int /*pos*/) const { return 0; }
  // MF_ENABLED or MF_GRAYED, by command id or MF_BYPOSITION; returns the
  // earlier state, or 0xFFFFFFFF when there is no such item.
  virtual UINT EnableMenuItem(HMENU, UINT /*item*/, UINT /*flags*/) { return 0xFFFFFFFF; }

  // The icon a top-level window shows, in every size the group has.
  virtual void SetWindowIcon(HWND, const std::vector<RgbaImage>& /*images*/) {}

  // The key's state as the last key message left it: bit 15 set while it is
  // held, bit 0 set while a toggle key (Caps Lock, Num Lock, Scroll Lock,
  // Insert) is toggled on. All clear for a backend without a keyboard.
  virtual int16_t GetKeyState(int /*virtualKey*/) const { return 0; }

  // The message loop: dispatches input until PostQuitMessage and returns its
  // code. Every key message (WM_KEYDOWN, WM_SYSKEYDOWN) is first offered to
  // the filter, which returns true when it has handled the message (an
  // accelerator). An exception that a message handler throws while the loop
  // runs ends the loop and is thrown again from here. A backend without input
  // returns 0 at once.
  virtual void SetMessageFilter(std::function<bool(const MSG&)> /*filter*/) {}
  virtual int RunMessageLoop() { return 0; }
  virtual void PostQuitMessage(int /*exitCode*/) {}

  // A message box where the user can see one; IDOK at once where nobody can.
  virtual int MessageBox(HWND /*owner*/, const char* /*text*/, const char* /*caption*/,
                         UINT /*type*/) {
    return IDOK;
  }

  // The window classes of the dialog control library, for the dialogs made
  // from then on; its buttons take their pictures from the resources, which
  // must stay until the library is unregistered. A backend without the
  // library's looks does nothing, and its dialogs put placeholders where the
  // library's controls would be.
  virtual void RegisterDialogLibrary(const ResourceFile& /*resources*/) {}
  virtual void UnregisterDialogLibrary() {}

  // Screen, system font and colours.
  virtual std::shared_ptr<const TFontImpl> CreateFontImpl(const LOGFONT& logFont) = 0;
  virtual int GetDeviceCaps(int index) const = 0;
  virtual DWORD GetDialogBaseUnits() const = 0;
  virtual COLORREF GetSysColor(int index) const = 0;

  // Assistive technology: passes a window's announcement on to whoever
  // listens (a screen reader); what it reads comes from the window object's
  // GetAccessibleRole and GetAccessibleContent.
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
