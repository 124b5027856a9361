#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/resources/dib_image.h"
#include "resources/resource_ids.h"
#include "tests/support/heap_peak.h"
#include "tests/support/program_resources.h"
#include "tests/support/rgba_pixels.h"

namespace {

// A 40-byte header, the palette and the rows of a small DIB.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, uint32_t colorsUsed,
                         const std::vector<uint32_t>& palette, const std::vector<uint8_t>& rows,
                         uint32_t compression = 0) {
  std::vector<uint8_t> bytes;
  const auto u16 = [&](uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  const auto u32 = [&](uint32_t v) {
    u16(v);
    u16(v >> 16);
  };
  u32(40);
  u32(static_cast<uint32_t>(width));
  u32(static_cast<uint32_t>(height));
  u16(1);
  u16(bits);
  u32(compression);
  u32(0);
  u32(0);
  u32(0);
  u32(colorsUsed);
  u32(0);
  for (const uint32_t rgb : palette) u32(rgb);  // 0x00RRGGBB is an RGBQUAD in memory
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

}  // namespace

TEST(DibImageTest, BothAboutPicturesAreTheSame66By66Picture) {
  const std::optional<RgbaImage> up = LoadBitmapImage(ProgramResources(), IDB_ABOUT_PICTURE);
  const std::optional<RgbaImage> pressed =
      LoadBitmapImage(ProgramResources(), IDB_ABOUT_PICTURE_PRESSED);
  ASSERT_TRUE(up.has_value());
  ASSERT_TRUE(pressed.has_value());
  EXPECT_EQ(up->Width, 66);
  EXPECT_EQ(up->Height, 66);
  EXPECT_EQ(*up, *pressed);
  // Background, window frame, title bar, client area: the top rows come first.
  ExpectPixels(*up,
               {{0, 0, Silver}, {1, 1, Black}, {20, 3, Navy}, {60, 12, White}, {65, 65, Silver}});
}

TEST(DibImageTest, EveryDepthDecodesInRowOrder) {
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  const Rgba red = MakeRgba(255, 0, 0);
  const Rgba green = MakeRgba(0, 255, 0);
  const Rgba blue = MakeRgba(0, 0, 255);
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::vector<Rgba> Expected;  // 2 x 2, top row first
  };
  const std::vector<Case> cases = {
      {"1 bit, bottom up",
       Dib(2, 2, 1, 2, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}),
       {White, Black, Black, White}},
      {"4 bits, bottom up",
       Dib(2, 2, 4, 4, palette, {0x12, 0, 0, 0, 0x30, 0, 0, 0}),
       {blue, Black, red, green}},
      {"4 bits, top down",
       Dib(2, -2, 4, 4, palette, {0x12, 0, 0, 0, 0x30, 0, 0, 0}),
       {red, green, blue, Black}},
      {"8 bits, index beyond the palette", Dib(2, 1, 8, 4, palette, {3, 9, 0, 0}), {blue, Black}},
      {"24 bits", Dib(2, 1, 24, 0, {}, {0, 0, 255, 255, 0, 0, 0, 0}), {red, blue}},
  };
  for (const Case& c : cases) {
    const std::optional<RgbaImage> image = DecodeDib(c.Bytes);
    ASSERT_TRUE(image.has_value()) << c.What;
    EXPECT_EQ(image->Pixels, c.Expected) << c.What;
  }
}

TEST(DibImageTest, UnsupportedOrImpossibleHeadersAreRejected) {
  const std::vector<uint8_t> row = {0, 0, 0, 0};
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  for (const Case& c :
       {Case{"16 bits", Dib(1, 1, 16, 0, {}, row)}, Case{"32 bits", Dib(1, 1, 32, 0, {}, row)},
        Case{"run-length compressed", Dib(1, 1, 8, 1, {0}, row, 1)},
        Case{"no width", Dib(0, 1, 8, 1, {0}, row)},
        Case{"negative width", Dib(-1, 1, 8, 1, {0}, row)},
        Case{"no height", Dib(1, 0, 8, 1, {0}, row)},
        Case{"more colours than the bits hold", Dib(1, 1, 1, 3, {0, 0, 0}, row)},
        Case{"a palette longer than the data", Dib(1, 1, 8, 200, {}, row)},
        Case{"huge width, one row", Dib(0x7FFFFFFF, 1, 1, 2, {0, 0}, row)},
        Case{"huge height", Dib(1, -0x7FFFFFFF, 8, 1, {0}, row)}, Case{"no header", {}}}) {
    EXPECT_FALSE(DecodeDib(c.Bytes)) << c.What;
  }
  // An icon image states twice its height and has no rows top down.
  EXPECT_FALSE(DecodeIconImage(Dib(1, 1, 8, 1, {0}, {0, 0, 0, 0, 0, 0, 0, 0})));
  EXPECT_FALSE(DecodeIconImage(Dib(1, -2, 8, 1, {0}, {0, 0, 0, 0, 0, 0, 0, 0})));
}

// Larger pictures than any window shows are damaged even when their rows are
// all there: their pixels would take up to 32 times the bytes they come from.
TEST(DibImageTest, SidesAndAreasBeyondTheImageBoundsAreRejectedWithAllTheirRows) {
  const auto monochrome = [](int32_t width, int32_t height) {
    const size_t stride = (static_cast<size_t>(width) + 31) / 32 * 4;
    const size_t rows = static_cast<size_t>(std::abs(height));
    return Dib(width, height, 1, 2, {0, 0xFFFFFF}, std::vector<uint8_t>(stride * rows, 0xFF));
  };
  struct Case {
    int32_t Width, Height;
    bool Decodes;
  };
  for (const Case& c : {Case{MaxImageSide, 1, true}, Case{MaxImageSide + 1, 1, false},
                        Case{1, MaxImageSide, true}, Case{1, MaxImageSide + 1, false},
                        Case{1, -MaxImageSide, true}, Case{1, -MaxImageSide - 1, false}}) {
    const std::optional<RgbaImage> image = DecodeDib(monochrome(c.Width, c.Height));
    EXPECT_EQ(image.has_value(), c.Decodes) << c.Width << " x " << c.Height;
    if (image) {
      EXPECT_EQ(image->Pixel(image->Width - 1, image->Height - 1), White);
    }
  }
  // Sides within the bound, area beyond it; the largest picture costs its
  // pixels, a larger one nothing.
  constexpr int32_t Rows = MaxImagePixels / MaxImageSide;
  struct AreaCase {
    int32_t Height;
    bool Decodes;
  };
  for (const AreaCase& c :
       {AreaCase{Rows, true}, AreaCase{Rows + 1, false}, AreaCase{-Rows - 1, false}}) {
    const std::vector<uint8_t> bytes = monochrome(MaxImageSide, c.Height);
    const HeapPeak peak;
    EXPECT_EQ(DecodeDib(bytes).has_value(), c.Decodes) << c.Height;
    constexpr size_t Slack = size_t{64} << 10;  // the palette, the header, the allocator's own
    EXPECT_LE(peak.Bytes(), (c.Decodes ? sizeof(Rgba) * MaxImagePixels : 0) + Slack) << c.Height;
  }
  // An icon's colour rows and mask: the header gives twice its height.
  EXPECT_TRUE(DecodeIconImage(monochrome(MaxIconSide, 2 * MaxIconSide)));
  EXPECT_FALSE(DecodeIconImage(monochrome(MaxIconSide + 1, 2)));
  EXPECT_FALSE(DecodeIconImage(monochrome(1, 2 * (MaxIconSide + 1))));
}
