#pragma once
// The window system on Qt 6 Widgets. Whoever starts the program (or a test)
// makes one after the QApplication and installs it with WindowSystemScope;
// it must go before the QApplication does. This header sees no Qt, so that
// any code may hold one; qt_window_widgets.h gives the Qt side of a window.

#include <memory>
#include <string>

#include "platform/window_system.h"

class QtWindowSystem final : public WindowSystem {
 public:
  // Throws std::logic_error when no QApplication exists.
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  HWND CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) override;
  void DestroyWindow(HWND window) override;
  bool IsWindow(HWND window) const override;
  TWindow* GetWindowObject(HWND window) const override;
  void ShowWindow(HWND window, int show) override;
  HWND GetParent(HWND window) const override;
  HWND GetDlgItem(HWND parent, int id) const override;
  void SetWindowText(HWND window, const char* text) override;
  int GetWindowText(HWND window, char* buffer, int size) const override;
  TRect GetClientRect(HWND window) const override;
  TRect GetWindowRect(HWND window) const override;
  TPoint ScreenToClient(HWND window, TPoint screen) const override;
  HWND SetFocus(HWND window) override;
  HWND GetFocus() const override;

  LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  void InvalidateRect(HWND window, const TRect* rect, bool erase) override;
  void UpdateWindow(HWND window) override;
  void ScrollWindow(HWND window, int dx, int dy) override;
  std::unique_ptr<DrawingSurface> BeginPaint(HWND window, PAINTSTRUCT& ps) override;
  void EndPaint(HWND window, const PAINTSTRUCT& ps) override;

  void SetScrollRange(HWND window, int bar, int min, int max, bool redraw) override;
  void SetScrollPos(HWND window, int bar, int pos, bool redraw) override;

  HCURSOR LoadCursor(HINSTANCE instance, int id) override;
  HCURSOR SetCursor(HCURSOR cursor) override;

  void RunModal(HWND window) override;  // in modal_run.cpp
  void EndModal(HWND window) override;

  // Frames, menus, keys and the message loop: in qt_application_calls.cpp.
  void MoveWindow(HWND window, const TRect& outer, bool repaint) override;
  HMENU SetMenu(HWND window, const std::vector<MenuItemTemplate>& bar) override;
  int GetMenuItemCount(HMENU menu) const override;
  UINT GetMenuItemID(HMENU menu, int pos) const override;
  UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) override;
  void SetWindowIcon(HWND window, const std::vector<RgbaImage>& images) override;
  int16_t GetKeyState(int virtualKey) const override;
  void SetMessageFilter(std::function<bool(const MSG&)> filter) override;
  int RunMessageLoop() override;
  void PostQuitMessage(int exitCode) override;
  // Shown only where there is a screen to see it: not on the offscreen platform.
  int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;

  // The dialog control library's classes (dialog_library_controls.cpp).
  void RegisterDialogLibrary(std::span<const uint8_t> resources) override;
  void UnregisterDialogLibrary() override;

  std::shared_ptr<const TFontImpl> CreateFontImpl(const LOGFONT& logFont) override;
  int GetDeviceCaps(int index) const override;
  DWORD GetDialogBaseUnits() const override;
  COLORREF GetSysColor(int index) const override;

  void NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) override;

  // Saves the window as it shows on screen (border, scroll bars and child
  // windows included) as a PNG file; false when the window or the file fails.
  bool SaveScreenshot(HWND window, const std::string& path) const;

  // The backend's own state, for the Qt side (qt_window_widgets.h).
  class Internals;
  Internals& Private() const { return *D; }

 private:
  std::unique_ptr<Internals> D;
};
