#pragma once
// The screen's resolution and the measures derived from it.

#include "platform/win_types.h"

// Logical dots per inch of the primary screen; 96 when there is no screen.
int ScreenDpiX();
int ScreenDpiY();
// 8 x 16 pixels at 96 dpi, scaled: width in the low word, height in the high word.
DWORD DialogBaseUnits();
