#pragma once
// The .ico and .bmp files that the resource compiler takes in, written from
// pixel art: uncompressed, bottom row first, the palette padded to the full
// 2^bits colours.

#include <cstdint>
#include <vector>

#include "resources/pixel_art/pixel_art.h"

// One icon file with every image; transparent pixels are masked out.
std::vector<uint8_t> IconFile(const std::vector<PixelArtImage>& images);
// A bitmap of one image without transparency; throws PixelArtError otherwise.
std::vector<uint8_t> BitmapFile(const std::vector<PixelArtImage>& images);
