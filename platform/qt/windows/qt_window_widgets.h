#pragma once
// The Qt side of the backend's windows, for start-up code, screenshots and
// GUI tests: the widgets behind a handle and the pixels they show.

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include "platform/qt/windows/qt_window_system.h"

// The widget of the whole window (border and scroll bars included), or null.
QWidget* WindowWidget(const QtWindowSystem& system, HWND window);
// The widget that gets the window's mouse input and holds its child windows:
// the client area of a framework window, the control itself otherwise.
QWidget* ClientWidget(const QtWindowSystem& system, HWND window);
// A framework window's scroll bar (SB_HORZ or SB_VERT), or null when its style has none.
QScrollBar* ScrollBarWidget(const QtWindowSystem& system, HWND window, int bar);
// A framework window's client pixels as last painted, without Qt repainting anything.
QImage ClientPixels(const QtWindowSystem& system, HWND window);
// Overwrites a framework window's kept pixels with one colour and invalidates
// nothing, so that what a later paint covers stands out.
void MarkClientPixels(const QtWindowSystem& system, HWND window, const QColor& color);
// The window as shown: painted now where anything is invalid.
QImage GrabWindow(const QtWindowSystem& system, HWND window);
// The window that a widget belongs to, or null.
HWND WindowOfWidget(const QtWindowSystem& system, const QWidget* widget);
