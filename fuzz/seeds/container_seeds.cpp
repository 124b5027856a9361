// The .res container: the program's file, and records whose sizes, names or
// padding do not fit the bytes.

#include "fuzz/seeds/seed_set.h"
#include "fuzz/support/byte_writer.h"
#include "fuzz/support/res_writer.h"
#include "platform/resources/resource_file.h"

namespace {

// A file of the empty opening record and one record of type 4, name 7,
// whose fields stand at these offsets.
constexpr size_t DataSizeField = 32;
constexpr size_t HeaderSizeField = 36;
constexpr size_t FirstData = 64;

Bytes OneRecord(const Bytes& data, const ResourceId& name = uint16_t{7}) {
  const ResRecord record{uint16_t{4}, name, data};
  return WriteResFile(std::span(&record, 1));
}

Bytes Patched(Bytes bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

}  // namespace

void AddContainerSeeds(SeedSet& seeds, const ResourceFile& program, const Bytes& programBytes) {
  const auto add = [&seeds](const std::string& name, Bytes bytes) {
    seeds.Add("resource_file", name, std::move(bytes));
  };
  add("program.res", programBytes);
  add("empty", {});
  add("cut-in-first-header", Prefix(programBytes, 20));
  const std::span<const uint8_t> second = program.Entries().at(1).Data;
  const auto secondOffset = static_cast<size_t>(second.data() - programBytes.data());
  add("cut-in-record-data", Prefix(programBytes, secondOffset + second.size() / 2));

  const Bytes record = OneRecord({1, 2, 3, 4, 5, 6, 7, 8});
  add("header-size-zero", Patched(record, HeaderSizeField, 0));
  add("header-size-below-its-fields", Patched(record, HeaderSizeField, 7));
  add("header-size-past-end", Patched(record, HeaderSizeField, 0xFFFFFFF0));
  add("header-ends-after-ordinal-marker", Patched(record, HeaderSizeField, 8 + 2));
  add("data-size-past-end", Patched(record, DataSizeField, 0xFFFFFFFF));
  add("data-size-one-past-end", Patched(record, DataSizeField, 9));
  add("data-size-zero", Patched(record, DataSizeField, 0));
  add("data-without-padding-at-end", Prefix(OneRecord({1, 2, 3}), FirstData + 3));
  // The header ends inside the name: the name has no terminator there.
  add("name-unterminated-in-header",
      Patched(OneRecord({1, 2, 3, 4}, "MENUNAME"), HeaderSizeField, 8 + 4 + 2 * 3));
  add("names-as-text", OneRecord({9, 9, 9, 9}, "dlgtest"));

  Bytes empties;
  const Bytes opening = Prefix(record, 32);
  for (int i = 0; i < 200; ++i) empties.insert(empties.end(), opening.begin(), opening.end());
  add("many-empty-records", empties);
}
