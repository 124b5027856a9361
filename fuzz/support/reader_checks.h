#pragma once
// What the readers promise about their results on any input, checked the
// same way by every target that meets such data: the string and icon group
// targets build a .res around their input, the .res target checks the
// records it finds, the bitmap and version targets take the bytes as they are.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "platform/resources/dib_image.h"
#include "platform/resources/resource_file.h"

// Whether length bytes from start lie within whole.
bool LiesInside(const void* start, size_t length, std::span<const uint8_t> whole);
// Every id of the string block: missing, or a text that the block holds,
// copied by LoadString into buffers of any size without overrunning them.
void CheckStringBlock(const ResourceFile& resources, uint16_t block);
// The group's images: none, or at most one per directory entry and one per
// size, each within the icon bound and all within the group's.
void CheckIconGroup(const ResourceFile& resources, const ResourceId& name);
// A decoded image has pixels for its whole size, and no more than the
// data could describe; a bitmap's are opaque, an icon's opaque or clear.
void CheckImage(const std::optional<RgbaImage>& image, size_t dataBytes, bool maySeeThrough);
// The buffer GetFileVersionInfo fills for the resource, the query answered
// inside it, and the program's version reader on the same bytes.
void CheckVersionResource(FuzzInput resource, const std::string& query);
