#pragma once
// What a screen reader waits for in a capacity dialog: the answer for one
// line of the option tree through Qt's accessibility, near the top and near
// the end of ten thousand lines, and the first answer after the lines changed.

#include "platform/qt/windows/qt_window_system.h"

void RegisterAccessibilityAnswers(QtWindowSystem& system);
