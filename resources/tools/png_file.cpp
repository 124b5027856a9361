/*
 * Builds a complete PNG in memory and then writes it out in one go. The pixels become scan lines,
 * these are wrapped in a zlib stream that stores them as they are, and the stream goes between the
 * header and end chunks. Two checksums are involved: a CRC closes each chunk, and an Adler-32 of
 * the raw scan lines closes the zlib stream. The helpers append to byte vectors, and the CRC table
 * is the one thing kept between calls.
 */
#include "resources/tools/png_file.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

uint32_t Crc32(const std::vector<uint8_t>& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& bytes) {
  uint32_t a = 1;
  uint32_t b = 0;
  for (const uint8_t byte : bytes) {
    // Reducing at each byte keeps both sums below 65536, so they fit side by side in the result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutU32BigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The CRC covers the type and the data but not the length, so those two are joined first.
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  PutU32BigEndian(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), typed.begin(), typed.end());
  PutU32BigEndian(out, Crc32(typed));
}

// A zlib stream of stored blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  constexpr size_t MaxBlock = 65535;
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t at = 0;
  // The body runs at least once, so empty input still gets its final block. 70000 bytes give a
  // block of 65535 and a last one of 4465.
  do {
    const size_t length = std::min(MaxBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(at),
               raw.begin() + static_cast<long>(at + length));
    at += length;
  } while (at < raw.size());
  PutU32BigEndian(out, Adler32(raw));
  return out;
}

// Filter byte 0 and RGBA samples for every output row.
std::vector<uint8_t> ScanLines(const RgbaImage& image, int scale) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < image.Height * scale; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width * scale; ++x) {
      const Rgba p = image.Pixel(x / scale, y / scale);
      // Picks red, green, blue and then alpha, which sits in the top byte of the packed pixel.
      for (const int shift : {16, 8, 0, 24}) raw.push_back(static_cast<uint8_t>(p >> shift));
    }
  }
  return raw;
}

}  // namespace

bool WritePng(const std::string& path, const RgbaImage& image, int scale) {
  std::vector<uint8_t> header;
  PutU32BigEndian(header, static_cast<uint32_t>(image.Width * scale));
  PutU32BigEndian(header, static_cast<uint32_t>(image.Height * scale));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", StoredZlib(ScanLines(image, scale)));
  PutChunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}
