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

// Every image of the group, decoded, in directory order; nullopt when the
// directory or any of its images is missing or damaged.
std::optional<std::vector<RgbaImage>> LoadIconGroup(const ResourceFile& resources,
                                                    const ResourceId& name);
