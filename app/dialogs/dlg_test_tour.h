#pragma once
// What the tour does in an opened test dialog before its second picture: a
// branch expanded, a box toggled and a node selected (its description shown),
// each by a click on the option tree where the lines are near the top.

#include "platform/win_types.h"

void ClickThroughTestDialog(HWND dialog);
