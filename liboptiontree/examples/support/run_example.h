#pragma once
// The end of every example's main: the event loop, or, with --snapshot FILE
// on the command line, one picture of the window for the README instead.

class QWidget;

// Shows the window and runs the event loop until it closes; returns the
// loop's exit code. With --snapshot FILE it lets the window lay out and
// paint, saves it to FILE as a PNG picture and returns 0, or 1 when FILE
// cannot be written.
int RunExample(QWidget& window);
