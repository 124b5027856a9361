// The program's icon and the icon directories that name its images.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/resources/icon_group.h"
#include "resources/resource_ids.h"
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

  const std::optional<std::vector<RgbaImage>> images =
      LoadIconGroup(ProgramResources(), IDI_PROGRAM);
  ASSERT_TRUE(images.has_value());
  ASSERT_EQ(images->size(), 2u);
  for (const RgbaImage& image : *images) {
    EXPECT_EQ(image.Width, 32);
    EXPECT_EQ(image.Height, 32);
  }
  // The top box's corner, its white inside and its mixed (grey or dithered)
  // middle; the bottom box's border; the background.
  ExpectPixels((*images)[0], {{0, 0, TransparentPixel},
                              {1, 1, Black},
                              {2, 2, White},
                              {4, 4, Grey},
                              {10, 31, Black},
                              {31, 31, TransparentPixel}});
  ExpectPixels((*images)[1], {{0, 0, TransparentPixel},
                              {1, 1, Black},
                              {2, 2, White},
                              {4, 4, Black},
                              {10, 31, Black},
                              {31, 31, TransparentPixel}});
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
