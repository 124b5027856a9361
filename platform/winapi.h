#pragma once
// The window-system calls the program makes on bare handles, forwarded to the
// installed backend.

#include "platform/geometry.h"
#include "platform/win_types.h"

HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int id);
BOOL SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
COLORREF GetSysColor(int index);
DWORD GetDialogBaseUnits();
