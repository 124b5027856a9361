#pragma once
// The pixel a test clicks to hit a rectangle: its centre, rounded toward the
// top left.

#include "platform/geometry.h"

inline TPoint Centre(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
