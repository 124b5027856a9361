#pragma once
// The client area of a framework window: shows the window's screen image and
// turns the mouse into the window's messages. What is invalid is painted
// (through the window system) before Qt gets to see the pixels.

#include <QPointer>
#include <QWidget>

#include "platform/qt/windows/window_events.h"
#include "platform/qt/windows/window_screen.h"

class ClientArea : public QWidget {
 public:
  ClientArea(WindowEvents& events, HWND window, QWidget* parent);

  WindowScreen& Screen() { return Pixels; }
  const WindowScreen& Screen() const { return Pixels; }
  // Has the invalid region painted once Qt has nothing more urgent to do,
  // or before Qt next shows the window's pixels, whichever comes first.
  // Qt is asked to show again only what that paint changes, not all that
  // was invalidated: a program may repaint much more than it changes.
  void PaintLater();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void SendMouse(UINT msg, const QMouseEvent& event);

  WindowEvents& Events;
  HWND Window;
  WindowScreen Pixels;
  bool PaintPosted = false;
  QPointer<QWindow> WatchedWindow;  // whose showing of pixels paints first
};

// MK_ flags of the buttons held and the keys pressed.
WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
