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

// A picture wider or taller than any screen can show is damaged.
constexpr int MaxImageSide = MaxScreenExtent;

// The bitmap's pixels, all opaque; palette indices beyond the palette read as
// black. nullopt for a compressed or unsupported format (bits per pixel other
// than 1, 4, 8, 24), a size that is not positive or beyond MaxImageSide, or
// data that ends early.
std::optional<RgbaImage> DecodeDib(std::span<const uint8_t> data);
std::optional<RgbaImage> LoadBitmapImage(const ResourceFile& resources, const ResourceId& name);

// An icon image: the header gives twice the icon's height, the colour (XOR)
// bitmap is followed by a 1-bit AND mask, and a set mask bit makes the pixel
// transparent. The header's height keeps within MaxImageSide too.
std::optional<RgbaImage> DecodeIconImage(std::span<const uint8_t> data);
