// The program's icon, the icon directories that name its images, and the
// images a group keeps: one per size, each decoded once, within the bounds.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "fuzz/support/byte_writer.h"
#include "fuzz/support/icon_image_writer.h"
#include "fuzz/support/res_writer.h"
#include "platform/resources/icon_group.h"
#include "resources/resource_ids.h"
#include "tests/support/heap_peak.h"
#include "tests/support/program_resources.h"
#include "tests/support/rgba_pixels.h"

TEST(IconGroupTest, TheProgramIconHasA16ColourAndAMonochromeImage) {
  const std::optional<std::vector<IconGroupEntry>> entries =
      ParseIconGroup(ProgramResource(RT_GROUP_ICON, IDI_PROGRAM));
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].ColorCount, 16);
  EXPECT_EQ((*entries)[0].BitCount, 4);
  EXPECT_EQ((*entries)[1].ColorCount, 2);
  EXPECT_EQ((*entries)[1].BitCount, 1);

  // Both are 32 x 32: the window system gets the one with more colours.
  const std::optional<std::vector<RgbaImage>> images =
      LoadIconGroup(ProgramResources(), IDI_PROGRAM);
  ASSERT_TRUE(images.has_value());
  ASSERT_EQ(images->size(), 1u);
  const std::optional<RgbaImage> monochrome =
      DecodeIconImage(ProgramResource(RT_ICON, (*entries)[1].IconId));
  ASSERT_TRUE(monochrome.has_value());
  for (const RgbaImage* image : {&images->front(), &*monochrome}) {
    EXPECT_EQ(image->Width, 32);
    EXPECT_EQ(image->Height, 32);
  }
  // The top box's corner, its white inside and its mixed (grey or dithered)
  // middle; the bottom box's border; the background.
  ExpectPixels(images->front(), {{0, 0, TransparentPixel},
                                 {1, 1, Black},
                                 {2, 2, White},
                                 {4, 4, Grey},
                                 {10, 31, Black},
                                 {31, 31, TransparentPixel}});
  ExpectPixels(*monochrome, {{0, 0, TransparentPixel},
                             {1, 1, Black},
                             {2, 2, White},
                             {4, 4, Black},
                             {10, 31, Black},
                             {31, 31, TransparentPixel}});
}

namespace {

// An icon group whose directory is the entries given, beside the icons given.
struct IconEntry {
  int Side;  // square; 256 is stored as 0
  uint16_t BitCount;
  uint16_t IconId;
};

std::vector<uint8_t> ResWithIconGroup(const std::vector<IconEntry>& entries,
                                      const std::map<uint16_t, std::vector<uint8_t>>& icons) {
  ByteWriter directory;
  directory.U16(0);
  directory.U16(1);
  directory.U16(static_cast<uint16_t>(entries.size()));
  for (const IconEntry& entry : entries) {
    directory.U8(static_cast<uint8_t>(entry.Side));
    directory.U8(static_cast<uint8_t>(entry.Side));
    directory.U16(0);  // colour count, reserved
    directory.U16(1);
    directory.U16(entry.BitCount);
    directory.U32(0);
    directory.U16(entry.IconId);
  }
  std::vector<ResRecord> records = {{RT_GROUP_ICON, IDI_PROGRAM, directory.Data()}};
  for (const auto& [id, image] : icons) records.push_back({RT_ICON, id, image});
  return WriteResFile(records);
}

// All opaque, all white or all black.
std::vector<uint8_t> SquareIcon(int side, bool white) {
  return SquareIconImage(side, white ? 0xFF : 0x00, 0x00);
}

}  // namespace

// A group may name one image many times and give several of one size; the
// window system uses one per size, and each image is decoded once.
TEST(IconGroupTest, OneImagePerSizeIsKeptAndEachImageDecodedOnce) {
  const std::vector<uint8_t> res = ResWithIconGroup(
      {{16, 1, 1}, {16, 4, 2}, {16, 4, 3}, {32, 1, 4}}, {{1, SquareIcon(16, false)},
                                                         {2, SquareIcon(16, true)},
                                                         {3, SquareIcon(16, false)},
                                                         {4, SquareIcon(32, false)}});
  const std::optional<std::vector<RgbaImage>> images =
      LoadIconGroup(ResourceFile(res), IDI_PROGRAM);
  ASSERT_TRUE(images.has_value());
  ASSERT_EQ(images->size(), 2u);
  EXPECT_EQ(images->at(0).Width, 16);
  EXPECT_EQ(images->at(0).Pixel(0, 0), White) << "the first of the most colours";
  EXPECT_EQ(images->at(1).Width, 32);

  // 200 entries naming one 256 x 256 image held 200 copies of it.
  const std::vector<uint8_t> repeated =
      ResWithIconGroup(std::vector<IconEntry>(200, {256, 1, 1}), {{1, SquareIcon(256, true)}});
  const HeapPeak peak;
  const std::optional<std::vector<RgbaImage>> once =
      LoadIconGroup(ResourceFile(repeated), IDI_PROGRAM);
  ASSERT_TRUE(once.has_value());
  EXPECT_EQ(once->size(), 1u);
  EXPECT_LE(peak.Bytes(), 2 * sizeof(Rgba) * MaxIconGroupPixels);
}

TEST(IconGroupTest, AGroupBeyondWhatWindowSystemsShowIsDamaged) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Res;
    bool Loads;
  };
  const std::vector<uint8_t> largest = SquareIcon(MaxIconSide, true);
  for (const Case& c : {
           Case{"the largest icon", ResWithIconGroup({{0, 1, 1}}, {{1, largest}}), true},
           Case{"an icon larger than any shown",
                ResWithIconGroup({{0, 1, 1}}, {{1, SquareIcon(MaxIconSide + 1, true)}}), false},
           Case{"two of the largest icons",
                ResWithIconGroup({{0, 1, 1}, {255, 1, 2}}, {{1, largest}, {2, largest}}), true},
           Case{"three large ones, more pixels than a group holds",
                ResWithIconGroup(
                    {{0, 1, 1}, {255, 1, 2}, {254, 1, 3}},
                    {{1, largest}, {2, SquareIcon(255, true)}, {3, SquareIcon(254, true)}}),
                false},
       }) {
    const HeapPeak peak;
    EXPECT_EQ(LoadIconGroup(ResourceFile(c.Res), IDI_PROGRAM).has_value(), c.Loads) << c.What;
    EXPECT_LE(peak.Bytes(), 2 * sizeof(Rgba) * MaxIconGroupPixels) << c.What;
  }
}

TEST(IconGroupTest, ADirectoryCountingMoreImagesThanItHoldsIsRejected) {
  const std::span<const uint8_t> group = ProgramResource(RT_GROUP_ICON, IDI_PROGRAM);
  std::vector<uint8_t> bytes(group.begin(), group.end());
  bytes[4] += 1;
  EXPECT_FALSE(ParseIconGroup(bytes));
  bytes[4] -= 1;
  bytes[2] = 2;  // a cursor directory
  EXPECT_FALSE(ParseIconGroup(bytes));
}
