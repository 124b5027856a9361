#pragma once
// The end of every example's main: the event loop, or, with --snapshot FILE
// on the command line, one picture of the window for the README instead.

class QWidget;

// Shows the window and runs the event loop until it closes; returns the
// loop's exit code. With --snapshot FILE it plays the input that the options
// after it give, in order, to the focused widget:
//   --type TEXT    types the text
//   --keys KEYS    presses keys named as QKeySequence names them, separated
//                  by spaces ("Down Right Space")
// then saves the window to FILE as a PNG picture and returns 0; 1 when FILE
// cannot be written, 2 for an unknown option or key.
int RunExample(QWidget& window);
