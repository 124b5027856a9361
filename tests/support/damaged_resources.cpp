#include "tests/support/damaged_resources.h"

#include "platform/resources/resource_file.h"
#include "resources/resource_ids.h"

std::vector<uint8_t> WithMainFrameResourcesDamaged(std::span<const uint8_t> original) {
  std::vector<uint8_t> bytes(original.begin(), original.end());
  const ResourceFile resources(original);
  auto offsetOf = [&](uint16_t type, uint16_t name) {
    return static_cast<size_t>(resources.Find(type, name).value().data() - original.data());
  };
  bytes[offsetOf(RT_MENU, IDM_MAIN)] = 0xFF;  // an unknown template version
  const size_t accelerators = offsetOf(RT_ACCELERATOR, IDA_MAIN);
  const size_t entries = resources.Find(RT_ACCELERATOR, IDA_MAIN)->size() / 8;
  bytes[accelerators + 8 * (entries - 1)] &= 0x7F;      // no entry is marked last
  bytes[offsetOf(RT_GROUP_ICON, IDI_PROGRAM) + 2] = 0;  // not an icon directory
  return bytes;
}
