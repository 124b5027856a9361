#pragma once
// The system colours: the window background and text of the program's own
// windows are fixed; the face of dialogs and controls follows Qt's palette,
// so that our windows and Qt's controls look alike.

#include "platform/win_types.h"

COLORREF SystemColor(int index);
