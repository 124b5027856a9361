/*
 * Builds a .res file in memory as a row of records, each a header followed by its data and padded
 * to a DWORD boundary. WriteResFile puts an empty record in front of the given ones.
 */
#include "fuzz/support/res_writer.h"

#include "fuzz/support/byte_writer.h"

namespace {

constexpr uint16_t OrdinalMarker = 0xFFFF;
constexpr uint16_t UsEnglish = 0x0409;
constexpr uint16_t MovableDiscardable = 0x1030;

void WriteId(ByteWriter& out, const ResourceId& id) {
  if (id.IsOrdinal()) {
    // The marker tells a reader that a number follows instead of text.
    out.U16(OrdinalMarker);
    out.U16(id.Ordinal());
  } else {
    out.Utf16z(id.Name());
  }
}

void WriteRecord(ByteWriter& out, const ResRecord& record, uint16_t language) {
  const size_t start = out.Size();
  out.U32(static_cast<uint32_t>(record.Data.size()));
  out.U32(0);  // header size, known once the names are written
  WriteId(out, record.Type);
  WriteId(out, record.Name);
  out.AlignTo(4);
  out.U32(0);  // data version
  out.U16(language == 0 ? 0 : MovableDiscardable);
  out.U16(language);
  out.U32(0);  // version
  out.U32(0);  // characteristics
  // The header size counts from the record's start, both size fields included: with two ordinals
  // it is 8 + 8 + 16 = 32.
  out.PutU32At(start + 4, static_cast<uint32_t>(out.Size() - start));
  out.Bytes(record.Data);
  out.AlignTo(4);
}

}  // namespace

std::vector<uint8_t> WriteResFile(std::span<const ResRecord> records) {
  ByteWriter out;
  // The format opens with this empty record; language 0 also makes its flags zero.
  WriteRecord(out, {uint16_t{0}, uint16_t{0}, {}}, 0);
  for (const ResRecord& record : records) WriteRecord(out, record, UsEnglish);
  return out.Data();
}
