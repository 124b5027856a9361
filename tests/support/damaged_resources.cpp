#include "tests/support/damaged_resources.h"

#include "platform/resources/resource_file.h"
#include "resources/resource_ids.h"

#include <algorithm>

namespace {

// Where the resource's data starts in the original's bytes.
size_t OffsetOf(std::span<const uint8_t> original, const ResourceId& type, const ResourceId& name) {
  const ResourceFile resources(original);
  return static_cast<size_t>(resources.Find(type, name).value().data() - original.data());
}

}  // namespace

std::vector<uint8_t> WithMainFrameResourcesDamaged(std::span<const uint8_t> original) {
  std::vector<uint8_t> bytes(original.begin(), original.end());
  const ResourceFile resources(original);
  auto offsetOf = [&](uint16_t type, uint16_t name) { return OffsetOf(original, type, name); };
  bytes[offsetOf(RT_MENU, IDM_MAIN)] = 0xFF;  // an unknown template version
  const size_t accelerators = offsetOf(RT_ACCELERATOR, IDA_MAIN);
  const size_t entries = resources.Find(RT_ACCELERATOR, IDA_MAIN)->size() / 8;
  bytes[accelerators + 8 * (entries - 1)] &= 0x7F;      // no entry is marked last
  bytes[offsetOf(RT_GROUP_ICON, IDI_PROGRAM) + 2] = 0;  // not an icon directory
  return bytes;
}

// The block's first string claims 65535 units, more than the block holds.
std::vector<uint8_t> WithHintStringsDamaged(std::span<const uint8_t> original) {
  std::vector<uint8_t> bytes(original.begin(), original.end());
  const size_t block = OffsetOf(original, RT_STRING, static_cast<uint16_t>(CM_EXIT / 16 + 1));
  bytes[block] = 0xFF;
  bytes[block + 1] = 0xFF;
  return bytes;
}

std::vector<uint8_t> WithDialogTemplateZeroed(std::span<const uint8_t> original, const char* name) {
  std::vector<uint8_t> bytes(original.begin(), original.end());
  const ResourceFile resources(original);
  const size_t size = resources.Find(RT_DIALOG, name)->size();
  const auto start =
      bytes.begin() + static_cast<std::ptrdiff_t>(OffsetOf(original, RT_DIALOG, name));
  std::fill(start, start + static_cast<std::ptrdiff_t>(size), uint8_t{0});
  return bytes;
}
