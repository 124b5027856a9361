#pragma once
// A window system that keeps its windows in memory and logs every window
// operation, in order, as a readable line such as
//   "InvalidateRect(tree, 25,36,97,54, erase=0)"
// so that a test can compare what a control did with what it should do.
//
// Each window has a MemorySurface as its screen, in client coordinates,
// painted as platform/window_system.h says: UpdateWindow paints at once,
// erasing fills with COLOR_WINDOW, drawing is clipped to the invalid region
// exactly, and ScrollWindow moves pixels and invalidates nothing. The client
// rectangle is the outer rectangle less a 1-pixel border for WS_BORDER and
// less a scroll bar of ScrollBarThickness for each bar whose range is not
// empty; bars start with an empty range.
//
// Announcements to assistive technology go to a list of their own. Where a
// call needs a screen, keyboard or user, the backend answers as one without
// (HeadlessWindowSystem), unlogged. Not logged either: object lookups
// (IsWindow, GetWindowObject), GetFocus, fonts, device capabilities, dialog
// base units and system colours.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/headless_window_system.h"
#include "tests/support/memory_surface.h"

class RecordingWindowSystem : public HeadlessWindowSystem {
 public:
  static constexpr int DefaultScrollBarThickness = 16;

  struct InvalidArea {
    TRect Rect;
    bool Erase = false;
  };
  struct ScrollBar {
    int Min = 0;
    int Max = 0;
    int Pos = 0;
    bool Shown() const { return Max > Min; }
  };

  explicit RecordingWindowSystem(int scrollBarThickness = DefaultScrollBarThickness);
  ~RecordingWindowSystem() override;

  // Window management.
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

  // Invalidation and painting.
  void InvalidateRect(HWND window, const TRect* rect, bool erase) override;
  void UpdateWindow(HWND window) override;
  void ScrollWindow(HWND window, int dx, int dy) override;
  std::unique_ptr<DrawingSurface> BeginPaint(HWND window, PAINTSTRUCT& ps) override;
  void EndPaint(HWND window, const PAINTSTRUCT& ps) override;

  // Scroll bars, cursors, screen.
  void SetScrollRange(HWND window, int bar, int min, int max, bool redraw) override;
  void SetScrollPos(HWND window, int bar, int pos, bool redraw) override;
  HCURSOR LoadCursor(HINSTANCE instance, int id) override;
  HCURSOR SetCursor(HCURSOR cursor) override;
  std::shared_ptr<const TFontImpl> CreateFontImpl(const LOGFONT& logFont) override;
  int GetDeviceCaps(int index) const override;
  DWORD GetDialogBaseUnits() const override;
  COLORREF GetSysColor(int index) const override;
  // Logged as "MessageBox(owner, caption, text)"; answers IDOK.
  int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;

  // Announcements to assistive technology, kept apart from the window
  // operations' log, as "SelectionChanged(tree, 3)".
  void NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) override;
  const std::vector<std::string>& Announcements() const { return Announced; }
  void ClearAnnouncements() { Announced.clear(); }

  // From now on keeps neither the log nor the pixels of the windows made
  // later (they get an empty screen): for runs that check only the state of
  // the windows and their objects, at a fraction of the cost.
  void KeepStateOnly();

  // Settings (defaults: base units 8 x 16, 96 dpi, font cells 8 x 16,
  // white window, black window text).
  void SetDialogBaseUnits(int width, int height);
  void SetLogPixelsY(int dpi);
  void SetSysColor(int index, COLORREF color);
  void SetFontCell(int width, int height);

  // A control of a dialog template: a child window without an object. The
  // rectangle is in the parent's client coordinates.
  HWND AddControl(HWND parent, int id, const TRect& rect, const std::string& name,
                  DWORD style = WS_CHILD | WS_VISIBLE);
  // Names a window in the log; unnamed windows are "w1", "w2", ...
  void Name(HWND window, const std::string& name);
  // Names the window that CreateWindowEx makes next.
  void NameNextWindow(const std::string& name);

  // The log.
  const std::vector<std::string>& Log() const { return Entries; }
  // The entries that begin with one of the prefixes, in order.
  std::vector<std::string> LogOf(std::initializer_list<std::string_view> prefixes) const;
  void ClearLog() { Entries.clear(); }
  // Adds an entry of the test's own, e.g. a hook of a derived control.
  void Record(const std::string& entry) { Entries.push_back(entry); }

  // Inspection.
  std::string NameOf(HWND window) const;
  int IdOf(HWND window) const;
  DWORD StyleOf(HWND window) const;
  TRect OuterRect(HWND window) const;  // in the parent's client coordinates
  ScrollBar ScrollBarOf(HWND window, int bar) const;
  const std::vector<InvalidArea>& InvalidRegion(HWND window) const;
  MemorySurface& Screen(HWND window);
  int PaintCount(HWND window) const;
  HCURSOR Cursor() const { return CurrentCursor; }
  const std::vector<LOGFONT>& FontsCreated() const { return Fonts; }
  static HCURSOR CursorHandle(int id);

  const int ScrollBarThickness;

 private:
  struct Window;

  Window* Find(HWND window) const;
  TRect ClientOf(const Window& w) const;
  TPoint ClientOriginOnScreen(const Window& w) const;
  void Destroy(uintptr_t key);
  std::vector<InvalidArea> TakeRegion(Window& w);
  std::string CursorName(HCURSOR cursor) const;
  void MovePixels(Window& w, const TRect& client, int dx, int dy);
  // Makes the entry only when the log is kept.
  template <class MakeEntry>
  void Append(MakeEntry make) const {
    if (KeepsLog) Entries.push_back(make());
  }

  std::map<uintptr_t, std::unique_ptr<Window>> Windows;
  std::map<uintptr_t, std::string> Names;  // kept after destruction, for the log
  uintptr_t NextKey = 1;
  std::string NextName;
  HWND Focus = nullptr;
  HCURSOR CurrentCursor;
  std::map<int, COLORREF> SysColors;
  int BaseUnitWidth = 8;
  int BaseUnitHeight = 16;
  int LogPixelsY = 96;
  int FontCellWidth = 8;
  int FontCellHeight = 16;
  std::vector<LOGFONT> Fonts;
  mutable std::vector<std::string> Entries;
  std::vector<std::string> Announced;
  bool KeepsLog = true;
  bool KeepsPixels = true;
};
