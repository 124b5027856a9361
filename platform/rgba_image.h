#pragma once
// Pictures as the window system takes them: 32-bit pixels, rows top to bottom.

#include <cstddef>
#include <cstdint>
#include <vector>

// 0xAARRGGBB, the layout of a 32-bit ARGB image in memory on this machine.
using Rgba = uint32_t;

constexpr Rgba MakeRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) {
  return (Rgba{a} << 24) | (Rgba{r} << 16) | (Rgba{g} << 8) | Rgba{b};
}
constexpr Rgba TransparentPixel = 0;

struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<Rgba> Pixels;  // rows top to bottom

  Rgba Pixel(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};
