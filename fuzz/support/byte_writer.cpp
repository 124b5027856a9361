/*
 * Appends values to one growing buffer, splitting each down to single bytes, low part first, so
 * the result is little-endian on any host. The Put methods overwrite earlier bytes, for sizes
 * known only afterwards.
 */
#include "fuzz/support/byte_writer.h"

void ByteWriter::U16(uint16_t value) {
  U8(static_cast<uint8_t>(value));
  U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
  U16(static_cast<uint16_t>(value));
  U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::U64(uint64_t value) {
  U32(static_cast<uint32_t>(value));
  U32(static_cast<uint32_t>(value >> 32));
}

void ByteWriter::Utf16z(std::string_view text) {
  // Without the cast a signed char would turn 0xE9 into 0xFFE9.
  for (const char c : text) U16(static_cast<uint8_t>(c));
  U16(0);
}

void ByteWriter::AlignTo(size_t alignment) {
  while (Out.size() % alignment != 0) U8(0);
}

void ByteWriter::PutU16At(size_t offset, uint16_t value) {
  Out.at(offset) = static_cast<uint8_t>(value);
  Out.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void ByteWriter::PutU32At(size_t offset, uint32_t value) {
  PutU16At(offset, static_cast<uint16_t>(value));
  PutU16At(offset + 2, static_cast<uint16_t>(value >> 16));
}
