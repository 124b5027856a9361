/*
 * Looks up strings by id in blocks of 16. LoadStringResource works out the block, walks past the
 * strings before the wanted one and converts its units; LoadString copies that result into a
 * caller's buffer, and StringTableIntact walks whole blocks without converting them.
 */
#include "platform/resources/string_table.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page_1252.h"
#include "platform/resources/byte_reader.h"

namespace {

constexpr uint16_t StringsPerBlock = 16;

std::u16string ReadUnits(ByteReader& reader, uint16_t count) {
  std::u16string units;
  // The count comes from the data, so it is held against the bytes left before reserving; Fail
  // lets the caller's Ok check see the refusal.
  if (count > reader.Remaining() / 2) {
    reader.Fail();
    return units;
  }
  units.reserve(count);
  for (uint16_t i = 0; i < count; ++i) units.push_back(reader.U16());
  return units;
}

// Moves past the first count strings of a block, each its length in UTF-16
// units and then the units.
void SkipStrings(ByteReader& reader, uint16_t count) {
  for (uint16_t slot = 0; slot < count; ++slot) reader.Skip(size_t{reader.U16()} * 2);
}

}  // namespace

std::optional<std::string> LoadStringResource(const ResourceFile& resources, uint16_t id) {
  // Id 35 lies in block 35 / 16 + 1 = 3, after the first 35 % 16 = 3 strings.
  const uint16_t blockId = static_cast<uint16_t>(id / StringsPerBlock + 1);
  const std::optional<std::span<const uint8_t>> block = resources.Find(RT_STRING, blockId);
  if (!block) return std::nullopt;

  ByteReader reader(*block);
  SkipStrings(reader, id % StringsPerBlock);
  const std::u16string units = ReadUnits(reader, reader.U16());
  if (!reader.Ok() || units.empty()) return std::nullopt;
  return Utf16ToCp1252(units);
}

bool StringTableIntact(const ResourceFile& resources) {
  return std::ranges::all_of(resources.Entries(), [](const ResourceEntry& entry) {
    if (entry.Type != ResourceId(RT_STRING)) return true;
    ByteReader reader(entry.Data);
    SkipStrings(reader, StringsPerBlock);
    return reader.Ok();
  });
}

int LoadString(const ResourceFile& resources, UINT id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // Larger ids are refused before the cast, which would turn 0x10001 into 1.
  const std::optional<std::string> text =
      id <= 0xFFFF ? LoadStringResource(resources, static_cast<uint16_t>(id)) : std::nullopt;
  // With size 5 and a text of 8 characters, 4 are copied and buffer[4] takes the zero.
  const size_t copied = text ? std::min(text->size(), static_cast<size_t>(size - 1)) : 0;
  if (copied > 0) std::memcpy(buffer, text->data(), copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}
