#pragma once
// The whole of a framework window: its optional 1-pixel border and window
// scroll bars around the client area, laid out by LayOutFrame. A bar whose
// range is empty is hidden and leaves its room to the client area.

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "platform/qt/windows/client_area.h"
#include "platform/qt/windows/frame_layout.h"
#include "platform/qt/windows/window_events.h"
#include "platform/qt/windows/window_scroll_bar.h"

class TWindow;

class FrameWindowWidget : public QWidget {
 public:
  // The object is the window's; assistive technology reads its role and content.
  FrameWindowWidget(WindowEvents& events, HWND window, TWindow* object, DWORD style,
                    QWidget* parent, Qt::WindowFlags flags);

  TWindow* Object() const { return WindowObject; }

  ClientArea& Client() { return *ClientWidget; }
  const ClientArea& Client() const { return *ClientWidget; }
  // Null when the window's style has no such bar.
  WindowScrollBar* Bar(int bar) const;
  void SetScrollRange(int bar, int minPos, int maxPos);
  void SetScrollPos(int bar, int pos);
  // A top-level window's menu bar, a child widget laid along the top; null for none.
  void SetMenuBar(QMenuBar* bar);
  // Places border, bars and client area for the current size. Qt tells a
  // hidden widget of its new size only when it shows, so whoever sizes the
  // window calls this.
  void LayOut();

 protected:
  // Lays the parts out and tells the window (WM_SIZE with its client size).
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Closing a top-level window asks the program (WM_CLOSE); the program
  // destroys the window if it agrees.
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowScrollBar* MakeBar(Qt::Orientation orientation, UINT msg);
  static bool Shows(const WindowScrollBar* bar) { return bar != nullptr && !bar->IsEmpty(); }
  FrameLayout CurrentLayout() const;

  WindowEvents& Events;
  HWND Window;
  TWindow* WindowObject;
  bool Border;
  ClientArea* ClientWidget;
  WindowScrollBar* HorzBar = nullptr;
  WindowScrollBar* VertBar = nullptr;
  QPointer<QMenuBar> MenuBar;
};

// Qt's geometry of a rectangle with exclusive right and bottom edges.
QRect QRectOf(const TRect& rect);
