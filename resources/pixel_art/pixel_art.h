#pragma once
// Pictures written as text, one character per pixel. A file holds one or
// more images:
//
//   # a comment
//   image WIDTH HEIGHT BITS_PER_PIXEL
//   colour CHAR RRGGBB        (one line per colour, in palette order)
//   colour CHAR transparent   (icons only: the pixel is masked out)
//   rows
//   HEIGHT lines of WIDTH characters, top row first

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

struct PixelArtImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  std::vector<uint32_t> Palette;  // 0xRRGGBB, at most 2^BitsPerPixel colours
  std::vector<int> Indices;       // one per pixel, top row first; -1 is transparent

  bool HasTransparency() const;
};

class PixelArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws PixelArtError naming the line at fault.
std::vector<PixelArtImage> ParsePixelArt(std::istream& text);
