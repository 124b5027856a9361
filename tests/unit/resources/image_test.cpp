/*
 * Checks how icons and bitmaps are decoded, both from the program's own resources and from images
 * built byte by byte. Dib writes one image, SquareIcon uses it to make an icon with its mask, and
 * ResWithIconGroup puts icons and their directory into a resource file for LoadIconGroup. Results
 * are compared as pixels counted from the top left, or as an empty optional where the input must
 * be refused. The tests of size limits also bound the heap peak, so an oversized image can't pass
 * by being decoded first and dropped afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "fuzz/support/byte_writer.h"
#include "fuzz/support/res_writer.h"
#include "platform/resources/dib_image.h"
#include "platform/resources/icon_group.h"
#include "resources/resource_ids.h"
#include "tests/support/heap_peak.h"
#include "tests/unit/resources/program_resources.h"

namespace {

constexpr Rgba Black = MakeRgba(0, 0, 0);
constexpr Rgba White = MakeRgba(255, 255, 255);
constexpr Rgba Grey = MakeRgba(128, 128, 128);
constexpr Rgba Silver = MakeRgba(192, 192, 192);
constexpr Rgba Navy = MakeRgba(0, 0, 128);

struct PixelCase {
  int X, Y;
  Rgba Expected;
};

// A mismatch doesn't stop the loop, so one run reports each wrong pixel with its position.
void ExpectPixels(const RgbaImage& image, const std::vector<PixelCase>& pixels) {
  for (const PixelCase& p : pixels)
    EXPECT_EQ(image.Pixel(p.X, p.Y), p.Expected) << "(" << p.X << ", " << p.Y << ")";
}

// A 40-byte header, the palette and the rows of a small DIB.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, uint32_t colorsUsed,
                         const std::vector<uint32_t>& palette, const std::vector<uint8_t>& rows,
                         uint32_t compression = 0) {
  // Nothing is checked or corrected here, which lets tests write headers that contradict their
  // data. Rows must come already padded to four bytes, in file order, and colorsUsed is
  // independent of the palette's real length.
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
  // A negative height, which marks rows stored top down, keeps its two's complement bits through
  // the cast: -2 is written as 0xFFFFFFFE.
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
  // The group leaves this image out, so it is decoded directly through the id in its directory
  // entry.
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
  // Only the pixel at (4, 4) differs from the list above, black instead of grey, which tells the
  // two images apart.
  ExpectPixels(*monochrome, {{0, 0, TransparentPixel},
                             {1, 1, Black},
                             {2, 2, White},
                             {4, 4, Black},
                             {10, 31, Black},
                             {31, 31, TransparentPixel}});
}

TEST(BitmapTest, BothAboutPicturesAreTheSame66By66Picture) {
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

TEST(BitmapTest, EveryDepthDecodesInRowOrder) {
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  const Rgba red = MakeRgba(255, 0, 0);
  const Rgba green = MakeRgba(0, 255, 0);
  const Rgba blue = MakeRgba(0, 0, 255);
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::vector<Rgba> Expected;  // 2 x 2, top row first
  };
  // Bottom-up data starts with the lowest row. In the first case 0x40 holds the bits 0 and 1, the
  // lower row black then white, and 0x80 the upper row white then black. With 4 bits the high
  // nibble is the left pixel: 0x12 picks entries 1 and 2, red and green. An index of 9 in a
  // palette of four gives black. In the 24-bit case the bytes run blue, green, red, and two bytes
  // pad the six to eight.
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

TEST(BitmapTest, UnsupportedOrImpossibleHeadersAreRejected) {
  const std::vector<uint8_t> row = {0, 0, 0, 0};
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  // Most cases break one header field and keep a plausible row. A 1-bit image can index two
  // colours, so 3 is refused; 200 colours would need 800 bytes where four follow the header. The
  // huge sides are near the limit of a signed 32-bit integer, where rounding the width up to whole
  // words would overflow if done in 32 bits.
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
  // The height is even here, so its sign is what counts, whereas the 1 above can't be halved. The
  // eight bytes would cover one colour row and one mask row, so missing data isn't the reason.
  EXPECT_FALSE(DecodeIconImage(Dib(1, -2, 8, 1, {0}, {0, 0, 0, 0, 0, 0, 0, 0})));
}

// Larger pictures than any window shows are damaged even when their rows are
// all there: their pixels would take up to 32 times the bytes they come from.
TEST(BitmapTest, SidesAndAreasBeyondTheImageBoundsAreRejectedWithAllTheirRows) {
  const auto monochrome = [](int32_t width, int32_t height) {
    // Rounds the 1-bit row up to whole 32-bit words: widths 1 to 32 take 4 bytes, width 33 takes
    // 8.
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
      // The last pixel is the one that a wrong stride or row count would miss; the rows are all
      // ones, so it must be white.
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
    // Created after the input is built, so that the bound is about the decoding. The result is a
    // temporary, gone before the check, which is why the peak is what gets compared.
    const HeapPeak peak;
    EXPECT_EQ(DecodeDib(bytes).has_value(), c.Decodes) << c.Height;
    constexpr size_t Slack = 64 * 1024;  // the palette, the header, the allocator's own
    EXPECT_LE(peak.Bytes(), (c.Decodes ? sizeof(Rgba) * MaxImagePixels : 0) + Slack) << c.Height;
  }
  // An icon's colour rows and mask: the header gives twice its height.
  EXPECT_TRUE(DecodeIconImage(monochrome(MaxIconSide, 2 * MaxIconSide)));
  EXPECT_FALSE(DecodeIconImage(monochrome(MaxIconSide + 1, 2)));
  EXPECT_FALSE(DecodeIconImage(monochrome(1, 2 * (MaxIconSide + 1))));
}

namespace {

// An icon group whose directory is the entries given, beside the icons given.
struct IconEntry {
  int Side;  // square; 256 is stored as 0
  uint16_t BitCount;
  uint16_t IconId;
};

// Writes the directory as a header of three words, the second being 1 for icons and the third the
// count, followed by 14 bytes per entry. Entries refer to images by id alone, so several can share
// one image, and their stated side and bit count need not agree with it.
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

// A square monochrome icon image, all opaque, in one colour.
std::vector<uint8_t> SquareIcon(int side, bool white) {
  const size_t stride = (static_cast<size_t>(side) + 31) / 32 * 4;
  std::vector<uint8_t> rows(stride * side, white ? 0xFF : 0x00);
  rows.resize(2 * stride * side, 0x00);  // the mask
  return Dib(side, 2 * side, 1, 2, {0, 0xFFFFFF}, rows);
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
  // Image 2 is the only white one among the three of side 16. It wins over image 1 by the
  // directory's bit count of 4 against 1, and over image 3, with an equal count, by coming first.
  // The images themselves are all 1-bit, so the choice rests on the directory.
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
  // One decoded copy has 65,536 pixels, 200 copies over 13 million. The limit is a fixed multiple
  // of the group's pixel bound and doesn't grow with the number of entries.
  EXPECT_LE(peak.Bytes(), 2 * sizeof(Rgba) * MaxIconGroupPixels);
}

TEST(IconGroupTest, AGroupBeyondWhatWindowSystemsShowIsDamaged) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Res;
    bool Loads;
  };
  const std::vector<uint8_t> largest = SquareIcon(MaxIconSide, true);
  // The entries of a group state different sides, 0, 255 and 254, so that none is dropped as a
  // second image of one size. The two largest together still load; in the last case 255 x 255 and
  // 254 x 254 add 129,541 pixels to the largest icon, which goes over the group's bound.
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
    // Applies to refused groups as well: an excess must be noticed before the pixels of all the
    // images have piled up.
    EXPECT_LE(peak.Bytes(), 2 * sizeof(Rgba) * MaxIconGroupPixels) << c.What;
  }
}

TEST(IconGroupTest, ADirectoryCountingMoreImagesThanItHoldsIsRejected) {
  const std::span<const uint8_t> group = ProgramResource(RT_GROUP_ICON, IDI_PROGRAM);
  // A copy, because the span gives read-only access to the program's resource.
  std::vector<uint8_t> bytes(group.begin(), group.end());
  // The low byte of the image count, which goes from 2 to 3 while the data still holds two
  // entries.
  bytes[4] += 1;
  EXPECT_FALSE(ParseIconGroup(bytes));
  // Restores the count, so that the second refusal can only come from the type changed next.
  bytes[4] -= 1;
  bytes[2] = 2;  // a cursor directory
  EXPECT_FALSE(ParseIconGroup(bytes));
}
