/*
 * Decodes uncompressed bitmaps and icon images into RGBA pixels, top row first. ReadHeader checks
 * the sizes and reads the palette, which leaves the shared reader at the first pixel row; ReadRows
 * must follow on that same reader. A bitmap needs one pass of ReadRows, an icon two: its colours,
 * then its one-bit mask.
 */
#include "platform/resources/dib_image.h"

#include <cstdlib>

#include "platform/resources/byte_reader.h"

namespace {

constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t UncompressedRgb = 0;
constexpr Rgba OpaqueBlack = MakeRgba(0, 0, 0);

struct DibHeader {
  int Width = 0;
  int Height = 0;  // rows stored, whatever their order
  bool TopDown = false;
  uint16_t BitCount = 0;
  std::vector<Rgba> Palette;
};

bool SupportedBitCount(uint16_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

std::optional<std::vector<Rgba>> ReadPalette(ByteReader& reader, uint16_t bitCount,
                                             uint32_t colorsUsed) {
  if (bitCount > 8) {
    // Skipped, not ignored, because the pixel rows start after it.
    reader.Skip(size_t{colorsUsed} * 4);  // an optional palette for displays with fewer colours
    return std::vector<Rgba>{};
  }
  const uint32_t maxColors = 1u << bitCount;
  // A count of 0 means the full palette: 16 colours at 4 bits. The limit below also keeps the loop
  // to 256 entries at most.
  const uint32_t count = colorsUsed == 0 ? maxColors : colorsUsed;
  if (count > maxColors) return std::nullopt;
  std::vector<Rgba> palette;
  for (uint32_t i = 0; i < count && reader.Ok(); ++i) {
    // Colours are stored blue first, with a fourth byte that is not used.
    const uint8_t b = reader.U8();
    const uint8_t g = reader.U8();
    const uint8_t r = reader.U8();
    reader.Skip(1);
    palette.push_back(MakeRgba(r, g, b));
  }
  if (!reader.Ok()) return std::nullopt;
  return palette;
}

std::optional<DibHeader> ReadHeader(ByteReader& reader) {
  const size_t start = reader.Offset();
  const uint32_t headerSize = reader.U32();
  DibHeader header;
  const int32_t width = reader.I32();
  const int32_t height = reader.I32();
  reader.Skip(2);  // planes
  header.BitCount = reader.U16();
  const uint32_t compression = reader.U32();
  reader.Skip(4 + 4 + 4);  // image size, resolution
  const uint32_t colorsUsed = reader.U32();
  if (!reader.Ok() || headerSize < InfoHeaderSize) return std::nullopt;
  // The fields read so far take 40 bytes, so a header of 108 skips 68 more to reach the palette.
  // The size test above keeps this subtraction from wrapping round.
  reader.Skip(headerSize - (reader.Offset() - start));
  const bool widthValid = width > 0 && width <= MaxImageSide;
  const bool heightValid = height != 0 && height >= -MaxImageSide && height <= MaxImageSide;
  // Worked out in 64 bits, so that neither the product nor the absolute value of the lowest 32-bit
  // height overflows.
  const bool areaValid = int64_t{width} * std::abs(int64_t{height}) <= MaxImagePixels;
  if (!widthValid || !heightValid || !areaValid || compression != UncompressedRgb ||
      !SupportedBitCount(header.BitCount))
    return std::nullopt;
  header.Width = width;
  header.Height = std::abs(height);
  header.TopDown = height < 0;
  std::optional<std::vector<Rgba>> palette = ReadPalette(reader, header.BitCount, colorsUsed);
  if (!palette) return std::nullopt;
  header.Palette = std::move(*palette);
  return header;
}

// A palette may hold fewer colours than the pixel bits can index; an index past its end shows as
// black.
Rgba PaletteColor(const std::vector<Rgba>& palette, unsigned index) {
  return index < palette.size() ? palette[index] : OpaqueBlack;
}

// The leftmost pixel sits in the highest bits of its byte. At 1 bit, x = 10 is bit 5 of byte 1; at
// 4 bits, x = 5 is the low half of byte 2; at 24 bits, x = 2 takes bytes 6 to 8, blue first.
Rgba PixelOfRow(std::span<const uint8_t> row, int x, uint16_t bitCount,
                const std::vector<Rgba>& palette) {
  const size_t i = static_cast<size_t>(x);
  switch (bitCount) {
    case 1: return PaletteColor(palette, (row[i / 8] >> (7 - i % 8)) & 1);
    case 4: return PaletteColor(palette, i % 2 == 0 ? row[i / 2] >> 4 : row[i / 2] & 0x0F);
    case 8: return PaletteColor(palette, row[i]);
    default: return MakeRgba(row[3 * i + 2], row[3 * i + 1], row[3 * i]);
  }
}

// rows rows of width pixels, returned top row first; nullopt when the data
// holds fewer rows.
std::optional<std::vector<Rgba>> ReadRows(ByteReader& reader, int width, int rows, bool topDown,
                                          uint16_t bitCount, const std::vector<Rgba>& palette) {
  // Rows are padded to whole groups of four bytes: 10 pixels of 24 bits are 240 bits, which round
  // up to 8 groups, 32 bytes.
  const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * bitCount + 31) / 32 * 4;
  // Tested before the pixels are allocated; it also means that Take cannot fail in the loop, so
  // PixelOfRow may index the row without checks.
  if (stride * static_cast<uint64_t>(rows) > reader.Remaining()) return std::nullopt;
  std::vector<Rgba> pixels(static_cast<size_t>(width) * static_cast<size_t>(rows));
  for (int stored = 0; stored < rows; ++stored) {
    const std::span<const uint8_t> row = reader.Take(static_cast<size_t>(stride));
    // Bottom-up data stores the lowest row first: of 3 rows, stored row 0 becomes y = 2.
    const int y = topDown ? stored : rows - 1 - stored;
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = PixelOfRow(row, x, bitCount, palette);
  }
  return pixels;
}

}  // namespace

std::optional<RgbaImage> DecodeDib(std::span<const uint8_t> data) {
  ByteReader reader(data);
  const std::optional<DibHeader> header = ReadHeader(reader);
  if (!header) return std::nullopt;
  std::optional<std::vector<Rgba>> pixels = ReadRows(
      reader, header->Width, header->Height, header->TopDown, header->BitCount, header->Palette);
  if (!pixels) return std::nullopt;
  return RgbaImage{header->Width, header->Height, std::move(*pixels)};
}

std::optional<RgbaImage> LoadBitmapImage(const ResourceFile& resources, const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> data = resources.Find(RT_BITMAP, name);
  return data ? DecodeDib(*data) : std::nullopt;
}

std::optional<RgbaImage> DecodeIconImage(std::span<const uint8_t> data) {
  ByteReader reader(data);
  const std::optional<DibHeader> header = ReadHeader(reader);
  // An icon's header counts the colour rows and the mask rows together, so a height of 64 means an
  // image 32 high; an odd height cannot be split.
  if (!header || header->TopDown || header->Height % 2 != 0) return std::nullopt;
  const int height = header->Height / 2;
  if (header->Width > MaxIconSide || height > MaxIconSide) return std::nullopt;
  std::optional<std::vector<Rgba>> colors =
      ReadRows(reader, header->Width, height, false, header->BitCount, header->Palette);
  // The mask has no palette in the data, so this one stands in: bit 0 keeps the colour, bit 1
  // makes the pixel transparent.
  const std::vector<Rgba> maskPalette = {MakeRgba(0, 0, 0), TransparentPixel};
  // The mask rows follow the colour rows, so this read must come second.
  const std::optional<std::vector<Rgba>> mask =
      ReadRows(reader, header->Width, height, false, 1, maskPalette);
  if (!colors || !mask) return std::nullopt;
  for (size_t i = 0; i < colors->size(); ++i)
    if ((*mask)[i] == TransparentPixel) (*colors)[i] = TransparentPixel;
  return RgbaImage{header->Width, height, std::move(*colors)};
}
