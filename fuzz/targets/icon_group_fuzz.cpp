// Icon groups: the bytes as the directory of a group that stands beside two
// small icon images, so that the ids it names are looked up and decoded.

#include <array>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/support/byte_writer.h"
#include "fuzz/support/reader_checks.h"
#include "fuzz/support/res_writer.h"
#include "platform/resources/icon_group.h"

namespace {

constexpr uint16_t GroupName = 1001;
constexpr size_t DirectoryHeaderBytes = 6;
constexpr size_t EntryBytes = 14;

// A 1 x 1 icon image: a header with twice the height, two colours, one row
// of colour and one of mask.
std::vector<uint8_t> TinyIconImage(uint8_t mask) {
  ByteWriter out;
  for (const uint32_t field : {40u, 1u, 2u}) out.U32(field);  // size, width, height
  out.U16(1);
  out.U16(1);                              // planes, bits per pixel
  for (int i = 0; i < 6; ++i) out.U32(0);  // compression .. important colours
  out.U32(0x000000);
  out.U32(0xFFFFFF);  // palette
  out.U32(0x80);      // the colour row
  out.U32(mask);      // the mask row
  return out.Data();
}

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
  static const std::vector<uint8_t> opaque = TinyIconImage(0x00);
  static const std::vector<uint8_t> clear = TinyIconImage(0x80);
  const std::array<ResRecord, 3> records = {{{RT_GROUP_ICON, GroupName, data},
                                             {RT_ICON, uint16_t{1}, opaque},
                                             {RT_ICON, uint16_t{2}, clear}}};
  const std::vector<uint8_t> file = WriteResFile(records);
  CheckIconGroup(ResourceFile(file), GroupName);
}
