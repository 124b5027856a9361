#include "tests/support/damaged_resources.h"

#include "platform/resources/resource_file.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <utility>

namespace {

// A copy of a resource file, read once, whose resources' bytes are changed
// in place.
class ResourceCopy {
 public:
  explicit ResourceCopy(std::span<const uint8_t> original)
      : Original(original), Resources(original), Bytes(original.begin(), original.end()) {}

  // The resource's bytes in the copy.
  std::span<uint8_t> Data(const ResourceId& type, const ResourceId& name) {
    const std::span<const uint8_t> data = Resources.Find(type, name).value();
    return std::span(Bytes).subspan(static_cast<size_t>(data.data() - Original.data()),
                                    data.size());
  }

  std::vector<uint8_t> Take() && { return std::move(Bytes); }

 private:
  std::span<const uint8_t> Original;
  ResourceFile Resources;
  std::vector<uint8_t> Bytes;
};

}  // namespace

std::vector<uint8_t> WithMainFrameResourcesDamaged(std::span<const uint8_t> original) {
  ResourceCopy copy(original);
  copy.Data(RT_MENU, IDM_MAIN)[0] = 0xFF;  // an unknown template version
  const std::span<uint8_t> accelerators = copy.Data(RT_ACCELERATOR, IDA_MAIN);
  accelerators[8 * (accelerators.size() / 8 - 1)] &= 0x7F;  // no entry is marked last
  copy.Data(RT_GROUP_ICON, IDI_PROGRAM)[2] = 0;             // not an icon directory
  return std::move(copy).Take();
}

// The block's first string claims 65535 units, more than the block holds.
std::vector<uint8_t> WithHintStringsDamaged(std::span<const uint8_t> original) {
  ResourceCopy copy(original);
  const std::span<uint8_t> block = copy.Data(RT_STRING, static_cast<uint16_t>(CM_EXIT / 16 + 1));
  block[0] = 0xFF;
  block[1] = 0xFF;
  return std::move(copy).Take();
}

std::vector<uint8_t> WithDialogTemplateZeroed(std::span<const uint8_t> original, const char* name) {
  ResourceCopy copy(original);
  std::ranges::fill(copy.Data(RT_DIALOG, name), uint8_t{0});
  return std::move(copy).Take();
}
