#pragma once
// Where a window's border, scroll bars and client area lie inside its outer
// rectangle. Painting and the widgets' geometry both follow this one rule.

#include "platform/geometry.h"

struct FrameParts {
  bool Border = false;
  bool HorzBar = false;
  bool VertBar = false;
  int MenuHeight = 0;  // a top-level window's menu bar, 0 for none
};

// Rectangles in the window's outer coordinates; an absent part is empty.
struct FrameLayout {
  TRect Client;
  TRect HorzBar;
  TRect VertBar;
  TRect Corner;  // the square between two bars
  TRect MenuBar;
};

// A 1-pixel border runs along the outer edge; the menu bar runs along the
// top inside it; the vertical bar stands at the right, the horizontal bar at
// the bottom, each barExtent thick. A window too small for its parts gets an
// empty client area, never a negative one.
FrameLayout LayOutFrame(TSize outer, FrameParts parts, int barExtent);
