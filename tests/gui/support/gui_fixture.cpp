/*
 * Records what a framework window receives and drives it with Qt test input. A message reaches
 * RecordingWindow through Find, whose table sends the listed kinds to a Recorder handler; that
 * stores the message and then runs Reaction, so a test can act in the middle of the handling. The
 * mouse functions translate a point in a widget to its top-level window and let Qt deliver from
 * there.
 */
#include "tests/gui/support/gui_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

RecordingWindow::RecordingWindow(TWindow* parent, DWORD style, TRect outer) : TWindow(parent) {
  Attr.Style = style;
  Attr.X = outer.left;
  Attr.Y = outer.top;
  Attr.W = outer.Width();
  Attr.H = outer.Height();
}

void RecordingWindow::Paint(TDC& dc, bool, TRect& rect) {
  PaintRects.push_back(rect);
  if (Painter)
    Painter(dc);
  else
    dc.FillRect(GetClientRect(), TBrush(PaintColor));
}

namespace {

// The lambda keeps its own copy of msg, since the entry outlives this call in the static table.
TResponseTableEntry Recorder(UINT msg, UINT id = 0) {
  return {msg, id, [msg](TEventHandler& handler, WPARAM w, LPARAM l) -> LRESULT {
            // The cast holds because Find below hands the table *this, so handler is a
            // RecordingWindow.
            auto& window = static_cast<RecordingWindow&>(handler);
            window.Messages.push_back({msg, w, l});
            if (window.Reaction) window.Reaction(window.Messages.back());
            return 0;
          }};
}

QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

// Null until the top-level has a native window, so show the window, as ShowOnScreen does, before
// sending mouse input.
QWindow* QtWindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

}  // namespace

const TResponseTable& RecordingWindow::ResponseTable() {
  static const TResponseTable table(
      &TWindow::ResponseTable(),
      {Recorder(WM_LBUTTONDOWN), Recorder(WM_LBUTTONUP), Recorder(WM_LBUTTONDBLCLK),
       Recorder(WM_RBUTTONDOWN), Recorder(WM_HSCROLL), Recorder(WM_VSCROLL), Recorder(WM_SETFOCUS),
       Recorder(WM_DESTROY), Recorder(WM_CLOSE), Recorder(WM_COMMAND, IDOK)});
  return table;
}

bool RecordingWindow::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }

std::vector<RecordedMessage> RecordingWindow::Received(UINT msg) const {
  std::vector<RecordedMessage> found;
  for (const RecordedMessage& m : Messages)
    if (m.Msg == msg) found.push_back(m);
  return found;
}

std::vector<UINT> RecordingWindow::ScrollCodes(UINT msg) const {
  std::vector<UINT> codes;
  for (const RecordedMessage& m : Received(msg)) codes.push_back(m.W);
  return codes;
}

// This body runs before the members are destroyed, so the widgets go while System and Scope still
// stand.
GuiFixture::~GuiFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void GuiFixture::ShowOnScreen(HWND window) const {
  QWidget* top = Widget(window)->window();
  top->show();
  // A failed ASSERT leaves only this function; the test body goes on unless it checks for the
  // failure.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
}

COLORREF PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return RGB(c.red(), c.green(), c.blue());
}

// Right and bottom are exclusive: an area from 0 to 2 each way reads four pixels. An empty area
// gives true.
bool AllPixels(const QImage& image, const TRect& area, COLORREF color) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (PixelAt(image, x, y) != color) return false;
  return true;
}

void MousePress(QWidget* widget, QPoint at, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(QtWindowOf(widget), button, modifiers, InWindow(widget, at));
}

void MouseRelease(QWidget* widget, QPoint at, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers) {
  QTest::mouseRelease(QtWindowOf(widget), button, modifiers, InWindow(widget, at));
}

void MouseMove(QWidget* widget, QPoint at) {
  QTest::mouseMove(QtWindowOf(widget), InWindow(widget, at));
}

void MouseClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(QtWindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

void MouseDoubleClick(QWidget* widget, QPoint at) {
  QTest::mouseDClick(QtWindowOf(widget), Qt::LeftButton, {}, InWindow(widget, at));
}
