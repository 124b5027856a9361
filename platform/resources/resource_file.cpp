#include "platform/resources/resource_file.h"

#include "platform/resources/byte_reader.h"

namespace {

// Reads the record at the reader's offset and moves past it, padding
// included; nullopt when the record does not lie wholly inside the buffer.
// The empty record that opens every .res (type and name 0) yields an entry
// of type 0, which no lookup asks for.
std::optional<ResourceEntry> ReadRecord(std::span<const uint8_t> bytes, ByteReader& reader) {
  const size_t start = reader.Offset();
  const uint32_t dataSize = reader.U32();
  const uint32_t headerSize = reader.U32();
  constexpr uint32_t SizeFields = 8;
  if (!reader.Ok() || headerSize < SizeFields || headerSize - SizeFields > reader.Remaining())
    return std::nullopt;

  ByteReader header(bytes.first(start + headerSize), reader.Offset());
  ResourceEntry entry{ReadResourceId(header), ReadResourceId(header), 0, {}};
  header.AlignTo(4);
  header.Skip(4 + 2);  // data version, memory flags
  entry.Language = header.U16();
  header.Skip(4 + 4);  // version, characteristics
  if (!header.Ok()) return std::nullopt;

  reader.Skip(headerSize - SizeFields);
  entry.Data = reader.Take(dataSize);
  reader.AlignTo(4);
  if (!reader.Ok()) return std::nullopt;
  return entry;
}

}  // namespace

ResourceFile::ResourceFile(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  while (!reader.AtEnd()) {
    std::optional<ResourceEntry> entry = ReadRecord(bytes, reader);
    if (!entry) return;
    Index.push_back(std::move(*entry));
  }
  WhollyRead = true;
}

std::optional<std::span<const uint8_t>> ResourceFile::Find(const ResourceId& type,
                                                           const ResourceId& name) const {
  for (const ResourceEntry& entry : Index)
    if (entry.Type.Matches(type) && entry.Name.Matches(name)) return entry.Data;
  return std::nullopt;
}
