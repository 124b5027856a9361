#pragma once
// Little-endian reading of resource data that can never leave its buffer.
// A read past the end fails, returns zero, and leaves the reader failed for
// good, so that a parser may read a whole record and check Ok() once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes, size_t offset = 0);

  bool Ok() const { return Good; }
  size_t Offset() const { return Position; }
  size_t Remaining() const { return Good ? Bytes.size() - Position : 0; }
  bool AtEnd() const { return Remaining() == 0; }

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  uint64_t U64();
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  // The next count bytes; empty (and failed) when fewer remain.
  std::span<const uint8_t> Take(size_t count);
  void Skip(size_t count) { Take(count); }
  // UTF-16 units up to a terminating zero, which is consumed; an unterminated
  // string fails.
  std::u16string Utf16z();
  // Moves on to the next multiple of alignment, counted from the buffer's
  // start. Padding missing at the very end is not a failure.
  void AlignTo(size_t alignment);
  void Fail() { Good = false; }

 private:
  std::span<const uint8_t> Bytes;
  size_t Position;
  bool Good;
};
