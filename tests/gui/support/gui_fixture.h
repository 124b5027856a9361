#pragma once
// What every GUI test needs: the Qt backend installed, a framework window
// that records its messages and paints a known colour, real mouse input
// through the Qt window, and pixel reading.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/windows/qt_window_system.h"
#include "platform/qt/windows/qt_window_widgets.h"
#include "platform/window.h"

struct RecordedMessage {
  UINT Msg;
  WPARAM W;
  LPARAM L;
};

class RecordingWindow : public TWindow {
 public:
  // A window at (x, y) with the given outer size; a child when parent is given.
  RecordingWindow(TWindow* parent, DWORD style, TRect outer);

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  bool Find(TEventInfo& info) override;
  static const TResponseTable& ResponseTable();

  // The messages of one kind, in order.
  std::vector<RecordedMessage> Received(UINT msg) const;
  // The scroll codes of WM_HSCROLL or WM_VSCROLL, in order.
  std::vector<UINT> ScrollCodes(UINT msg) const;

  std::vector<RecordedMessage> Messages;
  std::vector<TRect> PaintRects;  // rcPaint of every paint
  // What Paint draws: by default the whole client area in PaintColor.
  std::function<void(TDC&)> Painter;
  // Runs after a recorded message is stored, inside its handling.
  std::function<void(const RecordedMessage&)> Reaction;
  COLORREF PaintColor = RGB(255, 0, 0);
};

class GuiFixture : public testing::Test {
 protected:
  // Widgets of destroyed windows go at the next turn of the event loop; the
  // tests have none, so this is where they go.
  ~GuiFixture() override;

  QWidget* Widget(HWND window) const { return WindowWidget(System, window); }
  QWidget* Client(HWND window) const { return ClientWidget(System, window); }
  QImage Pixels(HWND window) const { return ClientPixels(System, window); }
  // Shows the window's top-level and lets Qt put it on the screen.
  void ShowOnScreen(HWND window) const;

  QtWindowSystem System;
  WindowSystemScope Scope{System};
};

COLORREF PixelAt(const QImage& image, int x, int y);
// Whether every pixel of the area has the colour.
bool AllPixels(const QImage& image, const TRect& area, COLORREF color);

// Real mouse input: the events go to the widget's Qt window and from there
// through Qt's own delivery, double-click detection included.
void MousePress(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = {});
void MouseRelease(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {});
void MouseMove(QWidget* widget, QPoint at);
void MouseClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {});
void MouseDoubleClick(QWidget* widget, QPoint at);
