#include "platform/qt/windows/window_style_frame.h"

bool Resizable(DWORD style) { return (style & WS_THICKFRAME) != 0; }

Qt::WindowFlags TopLevelFlags(DWORD style, bool owned) {
  Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
  if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION)
    return flags | Qt::FramelessWindowHint;
  // Only the buttons asked for, not the window manager's defaults.
  flags |= Qt::CustomizeWindowHint;
  // An overlapped window always has its caption.
  if ((style & WS_CAPTION) == WS_CAPTION || !(style & WS_POPUP)) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if ((style & WS_MAXIMIZEBOX) && Resizable(style)) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The window manager reads a fixed size from equal least and greatest sizes.
void PlaceTopLevel(QWidget& window, DWORD style, const QRect& geometry) {
  if (Resizable(style)) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    window.setFixedSize(geometry.size());
  }
  window.setGeometry(geometry);
}
