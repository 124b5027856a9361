#pragma once
// The Qt backend's table of windows: one record per handle, the widgets
// behind it, the paint in progress, and the focus.

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/input/application_services.h"
#include "platform/qt/input/cursor_state.h"
#include "platform/qt/windows/frame_window_widget.h"
#include "platform/qt/windows/qt_window_system.h"
#include "platform/qt/windows/window_events.h"

struct WindowRecord {
  HWND Handle = nullptr;
  TWindow* Object = nullptr;  // null for standard controls
  DWORD Style = 0;
  int Id = 0;
  HWND Parent = nullptr;
  std::vector<HWND> Children;  // in creation order
  std::string Text;
  QPointer<QWidget> Widget;           // the whole window
  QPointer<FrameWindowWidget> Frame;  // framework windows only
  bool Destroying = false;
  // Between BeginPaint and EndPaint, with the region that paint covers.
  bool Painting = false;
  QRegion PaintRegion;
  // Whether the program began a paint while it handled the last WM_PAINT.
  bool PaintBegun = false;

  bool IsChild() const { return (Style & WS_CHILD) != 0; }
  // Where the window's mouse input, focus and child windows go.
  QWidget* Inner() const;
};

class QtWindowSystem::Internals final : public WindowEvents {
 public:
  Internals();
  ~Internals() override;
  Internals(const Internals&) = delete;
  Internals& operator=(const Internals&) = delete;

  WindowRecord* Find(HWND window) const;
  WindowRecord& Add(std::unique_ptr<WindowRecord> record);
  HWND NewHandle();
  void Destroy(HWND window);
  // Paints what is invalid now, through WM_PAINT; does nothing while the
  // window is already painting.
  void PaintNow(HWND window);
  // Erases what is to be erased and hands out the invalid region, leaving the
  // window valid: the start of every paint.
  QRegion TakeForPainting(WindowRecord& record);
  HWND Focus() const;
  void MoveFocus(HWND window);
  // A push button's click: WM_COMMAND with its id to its parent.
  void ControlClicked(HWND control);
  // Follows the focus into a window's widget, however it got there (SetFocus,
  // or a click on a push button).
  void WatchFocus(QWidget& widget);

  void Deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void PaintInvalid(HWND window) override { PaintNow(window); }
  void FocusEntered(HWND window) override { MoveFocus(window); }
  // The window that a widget belongs to, or null.
  HWND WindowOf(const QWidget* widget) const;

  CursorState Cursors;
  ApplicationServices Services;

 private:
  class FocusFilter;

  std::map<std::uintptr_t, std::unique_ptr<WindowRecord>> Windows;
  std::uintptr_t LastHandle = 0;
  HWND Focused = nullptr;
  std::unique_ptr<QObject> FocusWatcher;
};

// The number a handle stands for, for the message words that carry one.
LPARAM HandleNumber(HWND window);
