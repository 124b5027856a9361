#pragma once
// Little-endian building of binary data, for wrapping fuzz input in the
// containers the readers expect and for making seeds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ByteWriter {
 public:
  void U8(uint8_t value) { Out.push_back(value); }
  void U16(uint16_t value);
  void U32(uint32_t value);
  void U64(uint64_t value);
  // ASCII or Latin-1 text as UTF-16 units with a terminating zero.
  void Utf16z(std::string_view text);
  void Bytes(std::span<const uint8_t> bytes) { Out.insert(Out.end(), bytes.begin(), bytes.end()); }
  // Zero bytes up to the next multiple of alignment.
  void AlignTo(size_t alignment);

  // Overwrites bytes written before.
  void PutU16At(size_t offset, uint16_t value);
  void PutU32At(size_t offset, uint32_t value);

  size_t Size() const { return Out.size(); }
  const std::vector<uint8_t>& Data() const { return Out; }

 private:
  std::vector<uint8_t> Out;
};
