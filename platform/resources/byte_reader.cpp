/*
 * Reads integers, spans and texts out of a byte buffer. Each read comes down to Take, which checks
 * the bounds before it moves Position; wider integers are built from narrower ones, low half
 * first.
 */
#include "platform/resources/byte_reader.h"

#include <algorithm>

ByteReader::ByteReader(std::span<const uint8_t> bytes, size_t offset)
    : Bytes(bytes), Position(offset), Good(offset <= bytes.size()) {}

std::span<const uint8_t> ByteReader::Take(size_t count) {
  // Comparing with what remains, not adding count to Position, keeps a huge count from
  // overflowing.
  if (!Good || count > Remaining()) {
    Good = false;
    return {};
  }
  const std::span<const uint8_t> taken = Bytes.subspan(Position, count);
  Position += count;
  return taken;
}

uint8_t ByteReader::U8() {
  const std::span<const uint8_t> b = Take(1);
  return b.empty() ? 0 : b[0];
}

uint16_t ByteReader::U16() {
  const std::span<const uint8_t> b = Take(2);
  return b.empty() ? 0 : static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::U32() {
  const uint32_t low = U16();
  const uint32_t high = U16();
  return low | (high << 16);
}

uint64_t ByteReader::U64() {
  const uint64_t low = U32();
  const uint64_t high = U32();
  return low | (high << 32);
}

std::u16string ByteReader::Utf16z() {
  std::u16string text;
  while (Good) {
    const char16_t unit = U16();
    if (!Good || unit == 0) break;
    text.push_back(unit);
  }
  // A terminator and a failed read both give 0; Good tells them apart.
  return Good ? text : std::u16string{};
}

void ByteReader::AlignTo(size_t alignment) {
  if (!Good) return;
  const size_t misalignment = Position % alignment;
  if (misalignment == 0) return;
  // With alignment 4, position 6 moves to 8, or to 7 in a buffer of 7 bytes.
  Position = std::min(Bytes.size(), Position + alignment - misalignment);
}
