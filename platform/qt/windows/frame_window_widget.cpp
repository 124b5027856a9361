/*
 * Holds a window's menu bar, scroll bars and client area as child widgets and turns what Qt
 * reports into window messages. What changes the arrangement (a resize, a new menu bar, a scroll
 * bar that comes or goes) leads to LayOut, which places the children by CurrentLayout. paintEvent
 * asks for the same layout and draws the border and the corner, which no child covers.
 */
#include "platform/qt/windows/frame_window_widget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/window.h"

QRect QRectOf(const TRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

FrameWindowWidget::FrameWindowWidget(WindowEvents& events, HWND window, TWindow* object,
                                     DWORD style, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      Events(events),
      Window(window),
      WindowObject(object),
      // WS_CAPTION holds the border bit too; a caption is the window manager's frame.
      Border((style & WS_CAPTION) == WS_BORDER),
      ClientWidget(new ClientArea(events, window, this)) {
  // The bars are made before the LayOut at the end, which places them and shows or hides them.
  if (style & WS_HSCROLL) HorzBar = MakeBar(Qt::Horizontal, WM_HSCROLL);
  if (style & WS_VSCROLL) VertBar = MakeBar(Qt::Vertical, WM_VSCROLL);
  // A reader is told of the focus on the widget that holds it: for a window
  // whose items a reader reads, that is the window itself, which lists them,
  // not its client area.
  if (object != nullptr && object->GetAccessibleContent() != nullptr)
    ClientWidget->setFocusProxy(this);
  LayOut();
}

// The bar's code travels as the message's wParam and the thumb's position in the low word of its
// lParam. The report may hold this frame's pointer because the bar is its child and goes with it.
WindowScrollBar* FrameWindowWidget::MakeBar(Qt::Orientation orientation, UINT msg) {
  auto report = [this, msg](UINT code, int thumb) {
    Events.Deliver(Window, msg, code, MAKELPARAM(thumb, 0));
  };
  return new WindowScrollBar(orientation, report, this);
}

// Null for a bar the window was made without, which turns the setters below into no-ops.
WindowScrollBar* FrameWindowWidget::Bar(int bar) const {
  if (bar == SB_HORZ) return HorzBar;
  if (bar == SB_VERT) return VertBar;
  return nullptr;
}

void FrameWindowWidget::SetScrollRange(int bar, int minPos, int maxPos) {
  if (WindowScrollBar* target = Bar(bar)) {
    const bool shown = Shows(target);
    target->SetRange(minPos, maxPos);
    // Only a bar that comes or goes changes the layout; laying out again
    // would repaint the whole frame on every scroll.
    if (Shows(target) != shown) LayOut();
  }
}

void FrameWindowWidget::SetScrollPos(int bar, int pos) {
  if (WindowScrollBar* target = Bar(bar)) target->SetPos(pos);
}

void FrameWindowWidget::SetMenuBar(QMenuBar* bar) {
  // Setting the same bar again must not delete it. deleteLater waits for the event loop, so a bar
  // that is still handling an event can finish.
  if (MenuBar && MenuBar != bar) MenuBar->deleteLater();
  MenuBar = bar;
  // Qt leaves a child hidden that is added to a parent already shown.
  if (MenuBar) MenuBar->show();
  LayOut();
}

FrameLayout FrameWindowWidget::CurrentLayout() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // A narrow window wraps its menu bar onto more rows.
  const int menuHeight =
      MenuBar ? std::max(MenuBar->heightForWidth(width()), MenuBar->sizeHint().height()) : 0;
  return LayOutFrame({width(), height()}, {Border, Shows(HorzBar), Shows(VertBar), menuHeight},
                     extent);
}

void FrameWindowWidget::LayOut() {
  const FrameLayout layout = CurrentLayout();
  ClientWidget->setGeometry(QRectOf(layout.Client));
  // The screen image follows the widget's size at once, so that painting and the pixels shown
  // agree.
  ClientWidget->Screen().Resize(ClientWidget->size());
  for (auto [bar, area] :
       {std::pair{HorzBar, layout.HorzBar}, std::pair{VertBar, layout.VertBar}}) {
    if (bar == nullptr) continue;
    bar->setGeometry(QRectOf(area));
    bar->setVisible(Shows(bar));
  }
  if (MenuBar) MenuBar->setGeometry(QRectOf(layout.MenuBar));
  // The children repaint themselves; this is for the border and the corner, which the frame draws.
  update();
}

void FrameWindowWidget::resizeEvent(QResizeEvent* event) {
  // Must come before the message below, which reports the client area's new size, not the frame's.
  LayOut();
  QWidget::resizeEvent(event);
  const WPARAM kind = isMinimized()   ? SIZE_MINIMIZED
                      : isMaximized() ? SIZE_MAXIMIZED
                                      : SIZE_RESTORED;
  Events.Deliver(Window, WM_SIZE, kind, MAKELPARAM(ClientWidget->width(), ClientWidget->height()));
}

void FrameWindowWidget::paintEvent(QPaintEvent*) {
  const FrameLayout layout = CurrentLayout();
  QPainter painter(this);
  if (Border && width() > 0 && height() > 0) {
    painter.setPen(Qt::black);
    // A 1-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so 100
    // wide needs a rectangle of 99.
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
  }
  if (!layout.Corner.IsEmpty())
    painter.fillRect(QRectOf(layout.Corner), ColorOf(SystemColor(COLOR_BTNFACE)));
}

void FrameWindowWidget::wheelEvent(QWheelEvent* event) {
  // The vertical bar goes first; the horizontal one gets the wheel if no vertical bar shows. With
  // neither, the ignored event goes on to the parent widget.
  WindowScrollBar* target = Shows(VertBar) ? VertBar : Shows(HorzBar) ? HorzBar : nullptr;
  if (target == nullptr) {
    event->ignore();
    return;
  }
  target->Wheel(*event);
  event->accept();
}

void FrameWindowWidget::closeEvent(QCloseEvent* event) {
  // An accepted event would let Qt hide the window; ignored, it leaves the decision to whoever
  // handles WM_CLOSE.
  event->ignore();
  Events.Deliver(Window, WM_CLOSE, 0, 0);
}
