#pragma once
// The few pixel primitives a device context needs from whatever lies below it:
// an in-memory bitmap in tests, a painter on a window's pixels on screen. All
// of the device context's line, outline and text rules are built on these, so
// every surface produces the same pixels for the same calls.

#include <string_view>

#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/win_types.h"

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  // Fills left <= x < right, top <= y < bottom, clipped to the surface.
  virtual void FillRect(const TRect& rect, COLORREF color) = 0;
  virtual void SetPixel(int x, int y, COLORREF color) = 0;
  // Draws only the glyphs' pixels, with the text cell's top-left at (x, y).
  virtual void DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                        COLORREF color) = 0;
};
