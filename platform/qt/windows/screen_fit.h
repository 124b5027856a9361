#pragma once
// A top-level window's first place, kept within the screen's available
// area (the screen less the desktop's panels) with room around it for the
// window manager's title bar and borders, which lie outside the window: a
// window that fits stays where it asked to be; one that reaches past the
// area moves in, and one larger than the area shrinks to it where it may
// be resized. A window of fixed size keeps its size, its top left showing.

#include <QRect>

QRect FittedToArea(const QRect& wanted, const QRect& available, bool resizable);

// The start of a span of the given length that lies within [first, last)
// where it can, as near its wanted start as that allows; the first part
// shows where it cannot.
int FittedStart(int wanted, int length, int first, int last);

// The available area of the screen that holds the point, else of the primary screen.
QRect AvailableAreaAt(const QPoint& point);
