// What the byte reader promises every reader built on it: given a resource
// cut short at any offset, the reader reports failure and reads nothing
// beyond the cut (run under the address sanitiser, a read past the copy's end
// is reported).

#include <gtest/gtest.h>

#include <functional>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/dib_image.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/string_table.h"
#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

namespace {

struct ReaderCase {
  const char* What;
  std::span<const uint8_t> Data;
  std::function<bool(std::span<const uint8_t>)> Reads;
};

template <typename Parse>
std::function<bool(std::span<const uint8_t>)> Succeeds(Parse parse) {
  return [parse](std::span<const uint8_t> data) { return parse(data).has_value(); };
}

}  // namespace

TEST(ByteReaderTest, EveryReaderRejectsItsResourceCutAtAnyOffset) {
  const std::span<const uint8_t> firstIcon = ProgramResource(RT_ICON, 1);
  const std::vector<ReaderCase> cases = {
      {"menu", ProgramResource(RT_MENU, IDM_MAIN), Succeeds(ParseMenuTemplate)},
      {"accelerators", ProgramResource(RT_ACCELERATOR, IDA_MAIN), Succeeds(ParseAcceleratorTable)},
      {"test dialog", ProgramResource(RT_DIALOG, "DLGTEST"), Succeeds(ParseDialogTemplate)},
      {"about dialog", ProgramResource(RT_DIALOG, IDD_ABOUT), Succeeds(ParseDialogTemplate)},
      {"icon group", ProgramResource(RT_GROUP_ICON, IDI_PROGRAM), Succeeds(ParseIconGroup)},
      {"icon image", firstIcon, Succeeds(DecodeIconImage)},
      {"bitmap", ProgramResource(RT_BITMAP, IDB_ABOUT_PICTURE), Succeeds(DecodeDib)},
  };
  for (const ReaderCase& c : cases) {
    ASSERT_FALSE(c.Data.empty()) << c.What;
    ASSERT_TRUE(c.Reads(Prefix(c.Data, c.Data.size()))) << c.What;
    for (size_t length = 0; length < c.Data.size(); ++length)
      ASSERT_FALSE(c.Reads(Prefix(c.Data, length))) << c.What << " cut at " << length;
  }
}

// A string block that ends early keeps the strings that lie wholly inside it.
TEST(ByteReaderTest, AShortStringBlockKeepsOnlyTheStringsItWhollyHolds) {
  const std::span<const uint8_t> full = EmbeddedResources();
  const std::span<const uint8_t> block = ProgramResource(RT_STRING, 7);  // ids 96..111
  const size_t blockAt = static_cast<size_t>(block.data() - full.data());
  std::vector<size_t> slotEnds;  // where each slot's text ends within the block
  for (size_t at = 0; slotEnds.size() < 16; at = slotEnds.back())
    slotEnds.push_back(at + 2 +
                       2 * size_t{static_cast<uint16_t>(block[at] | (block[at + 1] << 8))});

  for (size_t length = 0; length < block.size(); ++length) {
    std::vector<uint8_t> bytes(full.begin(), full.end());
    const size_t dataSizeField = blockAt - 32;  // an ordinal type and name give a 32-byte header
    for (int i = 0; i < 4; ++i) bytes[dataSizeField + i] = static_cast<uint8_t>(length >> (8 * i));
    const std::vector<uint8_t> cut = Prefix(bytes, blockAt + length);
    const ResourceFile file(cut);
    for (uint16_t slot = 0; slot < 16; ++slot) {
      const uint16_t id = static_cast<uint16_t>(96 + slot);
      const std::optional<std::string> expected =
          slotEnds[slot] <= length ? LoadStringResource(ProgramResources(), id) : std::nullopt;
      ASSERT_EQ(LoadStringResource(file, id), expected) << id << " in a block of " << length;
    }
  }
}
