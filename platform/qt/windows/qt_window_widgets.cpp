/*
 * Finds a window's record by its handle and reaches its widgets and kept pixels through it;
 * without a record, or a frame where one is needed, the answer is null or an empty image and a
 * fill does nothing. WindowOfWidget goes the other way, by the handle tagged on the widget.
 */
#include "platform/qt/windows/qt_window_widgets.h"

#include "platform/qt/windows/qt_window_internals.h"
#include "platform/qt/windows/widget_handles.h"

QWidget* WindowWidget(const QtWindowSystem& system, HWND window) {
  const WindowRecord* record = system.Private().Find(window);
  return record ? record->Widget.data() : nullptr;
}

QWidget* ClientWidget(const QtWindowSystem& system, HWND window) {
  const WindowRecord* record = system.Private().Find(window);
  return record ? record->Inner() : nullptr;
}

QScrollBar* ScrollBarWidget(const QtWindowSystem& system, HWND window, int bar) {
  const WindowRecord* record = system.Private().Find(window);
  return record && record->Frame ? record->Frame->Bar(bar) : nullptr;
}

QImage ClientPixels(const QtWindowSystem& system, HWND window) {
  const WindowRecord* record = system.Private().Find(window);
  // The image shares its rows with the screen, so without the copy later paints would show in the
  // caller's image.
  return record && record->Frame ? record->Frame->Client().Screen().Pixels().copy() : QImage();
}

void MarkClientPixels(const QtWindowSystem& system, HWND window, const QColor& color) {
  const WindowRecord* record = system.Private().Find(window);
  if (record && record->Frame) record->Frame->Client().Screen().Pixels().fill(color);
}

QImage GrabWindow(const QtWindowSystem& system, HWND window) {
  QWidget* widget = WindowWidget(system, window);
  return widget ? widget->grab().toImage() : QImage();
}

HWND WindowOfWidget(const QtWindowSystem& system, const QWidget* widget) {
  // A widget with no tag, or with one that IsWindow refuses, passes the search on to its parent.
  for (; widget != nullptr; widget = widget->parentWidget())
    if (const HWND window = TaggedWindow(widget); system.IsWindow(window)) return window;
  return nullptr;
}
