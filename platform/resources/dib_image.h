#pragma once
// Device-independent bitmaps as bitmap resources and icon images hold them:
// a BITMAPINFOHEADER, a palette of RGBQUADs for 1, 4 and 8 bits per pixel,
// and rows padded to DWORDs, the bottom row first (top row first when the
// height is negative). Only uncompressed data is read.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/resources/resource_file.h"
#include "platform/rgba_image.h"

// A picture wider or taller than any screen can show is damaged, and so is
// one with more pixels than a 4096 x 4096 square, more than a whole 4K
// screen shows: decoded it takes 64 MiB, which bounds what one picture may
// cost the program (Qt's copies of it included, a few times that).
constexpr int MaxImageSide = MaxScreenExtent;
constexpr int64_t MaxImagePixels = int64_t{4096} * 4096;
// Window systems show an icon at most 256 pixels square, the largest size
// an icon directory can name; a larger icon image is damaged.
constexpr int MaxIconSide = 256;

// The bitmap's pixels, all opaque; palette indices beyond the palette read as
// black. nullopt for a compressed or unsupported format (bits per pixel other
// than 1, 4, 8, 24), a size that is not positive or beyond MaxImageSide or
// MaxImagePixels, or data that ends early.
std::optional<RgbaImage> DecodeDib(std::span<const uint8_t> data);
std::optional<RgbaImage> LoadBitmapImage(const ResourceFile& resources, const ResourceId& name);

// An icon image: the header gives twice the icon's height, the colour (XOR)
// bitmap is followed by a 1-bit AND mask, and a set mask bit makes the pixel
// transparent. Neither side may exceed MaxIconSide.
std::optional<RgbaImage> DecodeIconImage(std::span<const uint8_t> data);
