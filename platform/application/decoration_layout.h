#pragma once
// Where a decorated frame puts its decorations and its client window: each
// decoration runs the full width along the top or bottom edge, in the order
// inserted, the first one outermost; the client window fills what is left.

#include <span>
#include <vector>

#include "platform/geometry.h"

enum class TDecorationEdge { Top, Bottom };

struct DecorationSlot {
  TDecorationEdge Edge = TDecorationEdge::Top;
  int Height = 0;
};

struct DecorationLayout {
  TRect Client;
  std::vector<TRect> Decorations;  // one per slot, in slot order
};

// An area too small for its decorations leaves the client window empty,
// never of negative size, and cuts the innermost decorations first.
DecorationLayout LayOutDecorations(const TRect& area, std::span<const DecorationSlot> slots);
