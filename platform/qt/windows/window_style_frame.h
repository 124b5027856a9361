#pragma once
// The one place where a top-level window's style bits become the window
// manager's hints: which frame it draws (caption, close, minimize and
// maximize buttons) and whether the user can change the window's size.
// WS_POPUP without a whole caption gets no frame at all; WS_SYSMENU gives
// the close button and the window menu; WS_MINIMIZEBOX and WS_MAXIMIZEBOX
// the two buttons; only WS_THICKFRAME lets the user resize (and maximize).
// A window with an owner is a dialog of it.

#include <QRect>
#include <QWidget>

#include "platform/win_types.h"

Qt::WindowFlags TopLevelFlags(DWORD style, bool owned);
bool Resizable(DWORD style);

// Gives the top-level window its place and size; one that cannot be
// resized keeps that size until the program moves it again.
void PlaceTopLevel(QWidget& window, DWORD style, const QRect& geometry);
