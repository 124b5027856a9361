#pragma once
// The windows of a backend: making and destroying them, their place, text,
// focus and icon, and the messages sent to them.

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/win_types.h"

class TWindow;
struct RgbaImage;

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

class WindowManagement {
 public:
  virtual ~WindowManagement() = default;

  // The object receives the window's messages; it may be null for windows
  // the framework does not wrap (dialog controls).
  virtual HWND CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) = 0;
  virtual void DestroyWindow(HWND window) = 0;
  virtual bool IsWindow(HWND window) const = 0;
  virtual TWindow* GetWindowObject(HWND window) const = 0;
  virtual void ShowWindow(HWND window, int show) = 0;
  // Moves and sizes a window (outer rectangle, in its parent's client
  // coordinates, or on the screen for a top-level window); with repaint the
  // whole client area becomes invalid and is to be erased.
  virtual void MoveWindow(HWND window, const TRect& outer, bool repaint) = 0;
  virtual HWND GetParent(HWND window) const = 0;
  virtual HWND GetDlgItem(HWND parent, int id) const = 0;
  virtual void SetWindowText(HWND window, const char* text) = 0;
  virtual int GetWindowText(HWND window, char* buffer, int size) const = 0;
  virtual TRect GetClientRect(HWND window) const = 0;
  virtual TRect GetWindowRect(HWND window) const = 0;  // screen coordinates
  virtual TPoint ScreenToClient(HWND window, TPoint screen) const = 0;
  virtual HWND SetFocus(HWND window) = 0;
  virtual HWND GetFocus() const = 0;
  // The icon a top-level window shows, in every size the group has.
  virtual void SetWindowIcon(HWND window, const std::vector<RgbaImage>& images) = 0;

  // Messages are delivered synchronously to the window's object.
  virtual LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};
