/*
 * Passes calls on bare handles to the backend that TheWindowSystem returns, which is asked for
 * anew on each call, so nothing is cached here.
 */
#include "platform/winapi.h"

#include "platform/window_system.h"

HWND GetParent(HWND window) { return TheWindowSystem().GetParent(window); }

HWND GetDlgItem(HWND dialog, int id) { return TheWindowSystem().GetDlgItem(dialog, id); }

BOOL SetWindowText(HWND window, const char* text) {
  // The result reports only whether the handle named a window; the backend's own call yields no
  // status to pass on.
  if (!TheWindowSystem().IsWindow(window)) return 0;
  TheWindowSystem().SetWindowText(window, text);
  return 1;
}

int GetWindowText(HWND window, char* buffer, int size) {
  return TheWindowSystem().GetWindowText(window, buffer, size);
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return TheWindowSystem().SendMessage(window, msg, wParam, lParam);
}

COLORREF GetSysColor(int index) { return TheWindowSystem().GetSysColor(index); }

DWORD GetDialogBaseUnits() { return TheWindowSystem().GetDialogBaseUnits(); }
