// Bitmaps, icon images and icon group directories: the program's own, and
// headers whose size, dimensions, bit depth, compression or palette do not
// fit, with rows or palettes cut short.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/seeds/seed_set.h"
#include "fuzz/support/byte_writer.h"
#include "platform/resources/dib_image.h"
#include "platform/resources/resource_file.h"

namespace {

// The defaults give a whole 2 x 2 picture of 8 bits. The first six fields are what the header
// claims, the last two what is really written after it; nothing ties them together, so a seed can
// make them disagree.
struct DibShape {
  uint32_t HeaderSize = 40;
  int32_t Width = 2;
  int32_t Height = 2;
  uint16_t BitCount = 8;
  uint32_t Compression = 0;
  uint32_t ColorsUsed = 2;
  size_t PaletteEntries = 2;
  size_t PixelBytes = 8;  // two rows of one DWORD
};

// The header written is always 40 bytes long, whatever HeaderSize says.
Bytes Dib(const DibShape& shape) {
  ByteWriter out;
  out.U32(shape.HeaderSize);
  out.U32(static_cast<uint32_t>(shape.Width));
  out.U32(static_cast<uint32_t>(shape.Height));
  out.U16(1);
  out.U16(shape.BitCount);
  out.U32(shape.Compression);
  for (int i = 0; i < 3; ++i) out.U32(0);  // image size, resolution
  out.U32(shape.ColorsUsed);
  out.U32(0);  // important colours
  for (size_t i = 0; i < shape.PaletteEntries; ++i) out.U32(0x00FF8000u + static_cast<uint32_t>(i));
  // The bytes count up from 0, so the second row of the default picture starts with 4 and 5,
  // indexes beyond its two colours.
  for (size_t i = 0; i < shape.PixelBytes; ++i) out.U8(static_cast<uint8_t>(i));
  return out.Data();
}

template <class Change>
DibShape Shape(Change change) {
  DibShape shape;
  change(shape);
  return shape;
}

void AddDibSeeds(SeedSet& seeds, const ResourceFile& program) {
  const auto add = [&seeds](const std::string& name, Bytes bytes) {
    seeds.Add("dib_image", name, std::move(bytes));
  };
  for (auto& [name, bytes] : OriginalsOfType(program, RT_BITMAP))
    add("program-bitmap-" + name, std::move(bytes));
  // An icon image is a DIB too, with mask rows after its colour rows, so it joins the same seeds.
  for (auto& [name, bytes] : OriginalsOfType(program, RT_ICON))
    add("program-icon-" + name, std::move(bytes));
  add("empty", {});
  add("small-8-bit", Dib({}));
  add("header-size-below-40", Dib(Shape([](DibShape& s) { s.HeaderSize = 12; })));
  add("header-size-past-end", Dib(Shape([](DibShape& s) { s.HeaderSize = 0xFFFFFFFF; })));
  add("width-zero", Dib(Shape([](DibShape& s) { s.Width = 0; })));
  add("width-negative", Dib(Shape([](DibShape& s) { s.Width = -2; })));
  add("height-zero", Dib(Shape([](DibShape& s) { s.Height = 0; })));
  // This height has no positive counterpart in 32 bits: negating it as an int32_t overflows.
  add("height-most-negative",
      Dib(Shape([](DibShape& s) { s.Height = std::numeric_limits<int32_t>::min(); })));
  // A negative height means that the top row comes first; the picture still has two rows, and both
  // are there.
  add("top-down", Dib(Shape([](DibShape& s) { s.Height = -2; })));
  add("bits-16", Dib(Shape([](DibShape& s) { s.BitCount = 16; })));
  // Two 32-bit pixels take 8 bytes a row, so two rows need 16 while only 8 follow the palette.
  add("bits-32", Dib(Shape([](DibShape& s) { s.BitCount = 32; })));
  add("bits-zero", Dib(Shape([](DibShape& s) { s.BitCount = 0; })));
  add("compressed", Dib(Shape([](DibShape& s) { s.Compression = 1; })));
  // One more colour than 8 bits can index.
  add("colors-above-palette", Dib(Shape([](DibShape& s) { s.ColorsUsed = 257; })));
  // A full palette takes 1024 bytes; 40 are written.
  add("palette-cut", Dib(Shape([](DibShape& s) {
        s.ColorsUsed = 0;  // all 256
        s.PaletteEntries = 10;
        s.PixelBytes = 0;
      })));
  // A row of two bytes is padded to 4, so the second row ends after its first byte.
  add("rows-cut", Dib(Shape([](DibShape& s) { s.PixelBytes = 5; })));
  // Rounding this width up to whole DWORDs by adding 31 overflows 32-bit signed arithmetic.
  add("width-most", Dib(Shape([](DibShape& s) {
        s.Width = std::numeric_limits<int32_t>::max();
        s.Height = 1;
        s.BitCount = 1;
      })));
  // Each row takes 4 bytes, so the rows come to 8589934588 bytes, more than 32 bits hold.
  add("height-most", Dib(Shape([](DibShape& s) {
        s.Width = 1;
        s.Height = std::numeric_limits<int32_t>::max();
      })));
  // 24-bit pixels hold their colours themselves, so a palette is optional, yet its stated entries
  // still come before the rows. Four bytes for each would pass the file's end, and the product
  // exceeds 32 bits.
  add("bits-24-optional-palette-past-end", Dib(Shape([](DibShape& s) {
        s.BitCount = 24;
        s.ColorsUsed = 0xFFFFFFFF;
      })));
  // 1-bit pictures with all their rows, on either side of the size bound.
  for (const int32_t width : {MaxImageSide, MaxImageSide + 1})
    add("width-" + std::to_string(width) + "-whole", Dib(Shape([width](DibShape& s) {
          s.Width = width;
          s.Height = 2;
          s.BitCount = 1;
          s.PixelBytes = 2 * (static_cast<size_t>(width) + 31) / 32 * 4;
        })));
  // The negative height takes a top-down picture past the bound as well.
  for (const int32_t height : {MaxImageSide, MaxImageSide + 1, -MaxImageSide - 1})
    add("height-" + std::to_string(height) + "-whole", Dib(Shape([height](DibShape& s) {
          s.Width = 1;
          s.Height = height;
          s.BitCount = 1;
          // A row of one 1-bit pixel still fills a whole DWORD.
          s.PixelBytes = 4 * static_cast<size_t>(std::abs(height));
        })));
  // In an icon the height counts colour and mask rows together, so an odd one cannot be split into
  // equal halves.
  add("icon-height-odd", Dib(Shape([](DibShape& s) { s.Height = 3; })));
  add("icon-mask-cut", Dib(Shape([](DibShape& s) {
        s.Height = 4;
        s.PixelBytes = 8 + 4;  // two colour rows, one of two mask rows
      })));
}

struct IconEntrySeed {
  uint8_t Side;  // 0 for 256
  uint16_t Id;
};

// Writes a 6-byte header and 14 bytes for each entry. The count goes out as given, so it can
// differ from the number of entries.
Bytes IconDirectory(uint16_t reserved, uint16_t type, uint16_t count,
                    const std::vector<IconEntrySeed>& entries) {
  ByteWriter out;
  out.U16(reserved);
  out.U16(type);
  out.U16(count);
  for (const auto& [side, id] : entries) {
    out.U8(side);
    out.U8(side);
    out.U8(2);
    out.U8(0);
    out.U16(1);
    out.U16(1);
    // The stated image size is the same for every entry, even those with side 0 or 255.
    out.U32(56);
    out.U16(id);
  }
  return out.Data();
}

void AddIconGroupSeeds(SeedSet& seeds, const ResourceFile& program) {
  const auto add = [&seeds](const std::string& name, Bytes bytes) {
    seeds.Add("icon_group", name, std::move(bytes));
  };
  for (auto& [name, bytes] : OriginalsOfType(program, RT_GROUP_ICON))
    add("program-group-" + name, std::move(bytes));
  add("empty", {});
  add("both-icons", IconDirectory(0, 1, 2, {{1, 1}, {1, 2}}));
  add("no-entries", IconDirectory(0, 1, 0, {}));
  add("reserved-set", IconDirectory(1, 1, 1, {{1, 1}}));
  add("cursor-directory", IconDirectory(0, 2, 1, {{1, 1}}));
  // The one entry ends at byte 20, the end of the data, so the second of the five counted has no
  // bytes at all.
  add("count-above-entries", IconDirectory(0, 1, 5, {{1, 1}}));
  add("names-missing-icon", IconDirectory(0, 1, 2, {{1, 1}, {1, 77}}));
  // The cut leaves the first byte of the entry's four-byte image size.
  add("entry-cut", Prefix(IconDirectory(0, 1, 1, {{1, 1}}), 6 + 9));
  // Beside the group in the fuzz entry: icon 3 of the largest size a window
  // system shows, 4 one pixel beyond it, 5 one below, 6 of 64 pixels.
  add("largest-icon", IconDirectory(0, 1, 1, {{0, 3}}));
  add("icon-beyond-largest", IconDirectory(0, 1, 1, {{1, 4}}));
  // About 7 KB of directory name the same large icon 500 times, so the work asked for can far
  // exceed the input's size.
  add("largest-icon-named-500-times",
      IconDirectory(0, 1, 500, std::vector<IconEntrySeed>(500, {0, 3})));
  add("two-large-sizes", IconDirectory(0, 1, 2, {{0, 3}, {255, 5}}));
  add("three-sizes-beyond-the-group-bound", IconDirectory(0, 1, 3, {{0, 3}, {255, 5}, {64, 6}}));
}

}  // namespace

void AddImageSeeds(SeedSet& seeds, const ResourceFile& program) {
  AddDibSeeds(seeds, program);
  AddIconGroupSeeds(seeds, program);
}
