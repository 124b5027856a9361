// Icon groups: the bytes as the directory of a group that stands beside
// icon images of every kind the bounds tell apart: two 1 x 1 ones, the
// largest a window system shows, one just beyond it, one almost as large
// and a small one. A directory may name any of them as often as it likes.

#include <array>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/support/icon_image_writer.h"
#include "fuzz/support/reader_checks.h"
#include "fuzz/support/res_writer.h"
#include "platform/resources/icon_group.h"

namespace {

constexpr uint16_t GroupName = 1001;
constexpr size_t DirectoryHeaderBytes = 6;
constexpr size_t EntryBytes = 14;

// The images beside the group, by id and side; id 2 is all clear.
constexpr std::array<std::pair<uint16_t, int>, 6> IconImages = {
    {{1, 1}, {2, 1}, {3, MaxIconSide}, {4, MaxIconSide + 1}, {5, MaxIconSide - 1}, {6, 64}}};

}  // namespace

void FuzzIconGroup(FuzzInput data) {
  const std::optional<std::vector<IconGroupEntry>> entries = ParseIconGroup(data);
  if (entries) {
    FuzzExpect(DirectoryHeaderBytes + entries->size() * EntryBytes <= data.size(),
               "more icon entries than the directory holds");
    for (const IconGroupEntry& entry : *entries)
      FuzzExpect(entry.Width >= 1 && entry.Width <= 256 && entry.Height >= 1 && entry.Height <= 256,
                 "an icon size outside 1 .. 256");
  }
  static const std::vector<std::vector<uint8_t>> images = [] {
    std::vector<std::vector<uint8_t>> made;
    made.reserve(IconImages.size());
    for (const auto& [id, side] : IconImages)
      made.push_back(SquareIconImage(side, 0xFF, id == 2 ? 0xFF : 0));
    return made;
  }();
  std::vector<ResRecord> records = {{RT_GROUP_ICON, GroupName, data}};
  records.reserve(1 + images.size());
  for (size_t i = 0; i < images.size(); ++i)
    records.push_back({RT_ICON, IconImages[i].first, images[i]});
  const std::vector<uint8_t> file = WriteResFile(records);
  CheckIconGroup(ResourceFile(file), GroupName);
}
