/*
 * Binds a window object to an existing dialog control, found by id in the parent's window, so the
 * parent's window and controls must be made before Create is called.
 */
#include "platform/control.h"

#include <string>

#include "platform/window_exception.h"
#include "platform/window_system.h"

TControl::TControl(TWindow* parent, int resourceId, TModule* module)
    : TWindow(parent, nullptr, module) {
  Attr.Id = resourceId;
  DisableAutoCreate();
}

bool TControl::Create() {
  if (HWindow) return true;
  WindowSystem& ws = TheWindowSystem();
  HWND parentWindow = Parent ? Parent->HWindow : nullptr;
  HWND control = parentWindow ? ws.GetDlgItem(parentWindow, Attr.Id) : nullptr;
  if (!control) throw TXMissingControl(Attr.Id);
  HWindow = control;
  const TRect outer = ws.GetWindowRect(control);
  // The window rectangle is in screen coordinates, while Attr holds a position within the parent.
  const TPoint origin = ws.ScreenToClient(parentWindow, {outer.left, outer.top});
  Attr.X = origin.x;
  Attr.Y = origin.y;
  Attr.W = outer.Width();
  Attr.H = outer.Height();
  return true;
}
