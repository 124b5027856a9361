#pragma once
// Icon groups: a directory (reserved word, type 1, count) of 14-byte
// entries, each describing one image and naming the RT_ICON resource that
// holds it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/resources/dib_image.h"
#include "platform/resources/resource_file.h"

struct IconGroupEntry {
  int Width = 0;  // 0 in the directory means 256
  int Height = 0;
  int ColorCount = 0;  // 0 for 256 colours or more
  uint16_t Planes = 0;
  uint16_t BitCount = 0;
  uint32_t BytesInResource = 0;
  uint16_t IconId = 0;
};

// nullopt when the directory is not an icon directory or counts more
// entries than it holds.
std::optional<std::vector<IconGroupEntry>> ParseIconGroup(std::span<const uint8_t> data);

// What a group's images may hold: twice a 256 x 256 image, room for one
// image of every size a window system shows an icon at; 512 KiB decoded.
constexpr int64_t MaxIconGroupPixels = int64_t{2} * MaxIconSide * MaxIconSide;

// The images a window system uses, in directory order: one per size, of the
// entries of that size the one with the most bits per pixel (the first of
// equals), each decoded once however many entries name it. nullopt when the
// directory or one of these images is missing or damaged, or when they hold
// more than MaxIconGroupPixels.
std::optional<std::vector<RgbaImage>> LoadIconGroup(const ResourceFile& resources,
                                                    const ResourceId& name);
