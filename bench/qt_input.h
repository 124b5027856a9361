#pragma once
// Real input and event processing for both sides alike: clicks go through
// the top-level window as the window system delivers them.

#include <QPoint>
#include <QScrollBar>
#include <string>

#include "bench/bench_view.h"

// Lets Qt deliver what is pending, pass after pass, until a pass delivers
// nothing: a paint may post a further paint, a delayed layout a paint.
void Settle();
// Paints that Qt still delivers while it runs its event loop for a while
// longer: after Settle, none should be left. Empty when none came;
// otherwise how many, and every event of that while, each with the object
// it went to and the side of that object's window.
std::string LatePaints();
// A left click at a point of the widget, settled before it returns.
void ClickAt(QWidget* widget, QPoint at);
// The middle of the part of a vertical scroll bar that a click there moves by.
QPoint ScrollBarPartCentre(const QScrollBar* bar, ScrollPart part);
// Moves the pointer into the screen's last corner, away from every window
// the benchmark shows: the clicks are sent to their points without moving
// it, and where the pointer stood in a window, raising the other side's
// window over it would send crossing events (enter, leave, hover repaints)
// that arrive at any time, also within a measured operation.
void ParkPointer();
// Shows a top-level widget and waits until it is on the screen; throws when
// it covers the parked pointer or another shown window.
void ShowTopLevel(QWidget* widget);
// Makes the widget's window the active one and lets Qt deliver what that
// brings. On an X server the window manager answers later, and a click
// into an inactive window would have the activation's repaints arrive
// after the click was measured.
void ActivateWindowOf(QWidget* widget);
