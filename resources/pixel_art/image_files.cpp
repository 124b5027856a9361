/*
 * Serialises parsed pixel art into little-endian icon and bitmap files. Both share
 * DeviceIndependentBitmap, which packs the colour indices, and for icons a one-bit mask, through
 * PackRows and appends them after header and palette. IconFile builds its bitmaps first, because
 * the directory states their sizes and offsets ahead of their data; BitmapFile puts a single
 * bitmap behind a file header.
 */
#include "resources/pixel_art/image_files.h"

namespace {

constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t IconDirectorySize = 6;
constexpr uint32_t IconEntrySize = 16;

class ByteWriter {
 public:
  void U8(uint32_t v) { Bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void Append(const std::vector<uint8_t>& more) {
    Bytes.insert(Bytes.end(), more.begin(), more.end());
  }
  std::vector<uint8_t> Bytes;
};

// Rows are padded to whole 32-bit words, as the bitmap format requires: 17 pixels at 4 bits are 68
// bits, and (68 + 31) / 32 * 4 gives 12 bytes.
uint32_t RowStride(int width, int bits) {
  return (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
}

// Rows bottom first, each pixel's value from valueOf(x, y) packed at bits.
template <typename ValueOf>
std::vector<uint8_t> PackRows(int width, int height, int bits, ValueOf valueOf) {
  const uint32_t stride = RowStride(width, bits);
  // The zero fill matters twice: pixels are ORed in below, and the padding bytes stay zero.
  std::vector<uint8_t> rows(static_cast<size_t>(stride) * height, 0);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = &rows[static_cast<size_t>(height - 1 - y) * stride];
    for (int x = 0; x < width; ++x) {
      const unsigned bit = static_cast<unsigned>(x * bits);
      // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 3 starts at bit 12, so
      // it lands in byte 1 with shift 0. The depth must divide 8, or a pixel would straddle two
      // bytes.
      const unsigned shift = 8 - bits - bit % 8;
      row[bit / 8] = static_cast<uint8_t>(row[bit / 8] | (valueOf(x, y) << shift));
    }
  }
  return rows;
}

// A masked pixel must be black in the colour bitmap, or the screen under it
// would come out inverted instead of unchanged.
unsigned BlackIndex(const PixelArtImage& image) {
  for (size_t i = 0; i < image.Palette.size(); ++i)
    if (image.Palette[i] == 0) return static_cast<unsigned>(i);
  // A palette of 5 colours at 4 bits, none of them black, yields index 5, the first entry that
  // DeviceIndependentBitmap fills with zero.
  if (image.Palette.size() < (size_t{1} << image.BitsPerPixel))
    return static_cast<unsigned>(image.Palette.size());  // the padding is black
  throw PixelArtError("a transparent image needs black in its palette or a free entry");
}

std::vector<uint8_t> ColourRows(const PixelArtImage& image) {
  // BlackIndex is asked only when a pixel is transparent, so an opaque image may have a full
  // palette without black.
  const unsigned transparent = image.HasTransparency() ? BlackIndex(image) : 0;
  return PackRows(image.Width, image.Height, image.BitsPerPixel, [&](int x, int y) {
    const int index = image.Indices[static_cast<size_t>(y) * image.Width + x];
    return index < 0 ? transparent : static_cast<unsigned>(index);
  });
}

std::vector<uint8_t> MaskRows(const PixelArtImage& image) {
  return PackRows(image.Width, image.Height, 1, [&](int x, int y) {
    return image.Indices[static_cast<size_t>(y) * image.Width + x] < 0 ? 1u : 0u;
  });
}

// BITMAPINFOHEADER, palette and pixel rows; an icon image adds its AND mask
// and states twice its height.
std::vector<uint8_t> DeviceIndependentBitmap(const PixelArtImage& image, bool withMask) {
  const std::vector<uint8_t> colours = ColourRows(image);
  const std::vector<uint8_t> mask = withMask ? MaskRows(image) : std::vector<uint8_t>{};
  const uint32_t paletteSize = 1u << image.BitsPerPixel;
  ByteWriter dib;
  dib.U32(InfoHeaderSize);
  dib.U32(static_cast<uint32_t>(image.Width));
  dib.U32(static_cast<uint32_t>(withMask ? image.Height * 2 : image.Height));
  dib.U16(1);  // planes
  dib.U16(static_cast<uint32_t>(image.BitsPerPixel));
  dib.U32(0);  // uncompressed
  dib.U32(static_cast<uint32_t>(colours.size() + mask.size()));
  dib.U32(0);  // resolution
  dib.U32(0);
  dib.U32(paletteSize);
  dib.U32(0);  // all colours important
  for (uint32_t i = 0; i < paletteSize; ++i) {
    const uint32_t rgb = i < image.Palette.size() ? image.Palette[i] : 0;
    // Palette entries are stored blue, green, red and then a zero byte.
    dib.U8(rgb);
    dib.U8(rgb >> 8);
    dib.U8(rgb >> 16);
    dib.U8(0);
  }
  dib.Append(colours);
  dib.Append(mask);
  return dib.Bytes;
}

}  // namespace

std::vector<uint8_t> IconFile(const std::vector<PixelArtImage>& images) {
  std::vector<std::vector<uint8_t>> dibs;
  dibs.reserve(images.size());
  for (const PixelArtImage& image : images) dibs.push_back(DeviceIndependentBitmap(image, true));

  ByteWriter file;
  file.U16(0);  // reserved
  file.U16(1);  // icons
  file.U16(static_cast<uint32_t>(images.size()));
  // Image data starts behind the whole directory: with two images the first offset is 6 + 2 * 16 =
  // 38, and the second adds the size of the first bitmap.
  uint32_t offset = IconDirectorySize + IconEntrySize * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const PixelArtImage& image = images[i];
    const uint32_t colourCount = 1u << image.BitsPerPixel;
    // The field is one byte, so 256 is written as 0, as the icon format defines.
    file.U8(image.Width == 256 ? 0 : static_cast<uint32_t>(image.Width));
    file.U8(image.Height == 256 ? 0 : static_cast<uint32_t>(image.Height));
    file.U8(colourCount >= 256 ? 0 : colourCount);
    file.U8(0);   // reserved
    file.U16(1);  // planes
    file.U16(static_cast<uint32_t>(image.BitsPerPixel));
    file.U32(static_cast<uint32_t>(dibs[i].size()));
    file.U32(offset);
    offset += static_cast<uint32_t>(dibs[i].size());
  }
  for (const std::vector<uint8_t>& dib : dibs) file.Append(dib);
  return file.Bytes;
}

std::vector<uint8_t> BitmapFile(const std::vector<PixelArtImage>& images) {
  if (images.size() != 1) throw PixelArtError("a bitmap holds exactly one image");
  if (images[0].HasTransparency()) throw PixelArtError("a bitmap cannot be transparent");
  const std::vector<uint8_t> dib = DeviceIndependentBitmap(images[0], false);
  // The pixels follow both headers and the padded palette: at 4 bits, 14 + 40 + 4 * 16 = 118.
  const uint32_t pixelsAt = FileHeaderSize + InfoHeaderSize + 4 * (1u << images[0].BitsPerPixel);
  ByteWriter file;
  file.U8('B');
  file.U8('M');
  file.U32(FileHeaderSize + static_cast<uint32_t>(dib.size()));
  file.U32(0);  // reserved
  file.U32(pixelsAt);
  file.Append(dib);
  return file.Bytes;
}
