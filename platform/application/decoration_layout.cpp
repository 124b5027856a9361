/*
 * Cuts each decoration in turn off a shrinking rectangle; what remains is the client's.
 */
#include "platform/application/decoration_layout.h"

#include <algorithm>

DecorationLayout LayOutDecorations(const TRect& area, std::span<const DecorationSlot> slots) {
  DecorationLayout layout;
  TRect free = area;
  for (const DecorationSlot& slot : slots) {
    // With 30 left, a slot of 50 gets 30 and the next one 0. The inner max keeps clamp's upper
    // bound from falling below its lower one.
    const int height = std::clamp(slot.Height, 0, std::max(0, free.Height()));
    if (slot.Edge == TDecorationEdge::Top) {
      layout.Decorations.push_back({free.left, free.top, free.right, free.top + height});
      free.top += height;
    } else {
      layout.Decorations.push_back({free.left, free.bottom - height, free.right, free.bottom});
      free.bottom -= height;
    }
  }
  layout.Client = free;
  return layout;
}
