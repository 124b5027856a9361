#pragma once
// An in-memory bitmap that implements the drawing primitives exactly, for
// pixel tests: one COLORREF per pixel, everything clipped to the bitmap and
// to an optional clip rectangle.

#include <optional>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

class MemorySurface : public DrawingSurface {
 public:
  MemorySurface(int width, int height, COLORREF background = RGB(255, 255, 255));

  void FillRect(const TRect& rect, COLORREF color) override;
  void SetPixel(int x, int y, COLORREF color) override;
  void DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                COLORREF color) override;

  void SetClip(std::optional<TRect> clip) { Clip = clip; }
  COLORREF Pixel(int x, int y) const;
  int Width() const { return W; }
  int Height() const { return H; }

  // The pixels of a rectangle as rows of characters, one per pixel, chosen
  // from the legend (colour to character); colours not in it show as '?'.
  std::vector<std::string> Picture(const TRect& area,
                                   const std::vector<std::pair<COLORREF, char>>& legend) const;

 private:
  bool Visible(int x, int y) const;

  int W;
  int H;
  std::vector<COLORREF> Pixels;
  std::optional<TRect> Clip;
};
