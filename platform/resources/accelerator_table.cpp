/*
 * Turns an accelerator resource into a vector of entries, reading eight bytes at a time until an
 * entry's flags carry the last-entry bit.
 */
#include "platform/resources/accelerator_table.h"

#include "platform/resources/byte_reader.h"

namespace {

constexpr uint16_t LastEntry = 0x80;

}  // namespace

std::optional<std::vector<AcceleratorEntry>> ParseAcceleratorTable(std::span<const uint8_t> data) {
  ByteReader reader(data);
  std::vector<AcceleratorEntry> entries;
  for (;;) {
    const uint16_t flags = reader.U16();
    const uint16_t key = reader.U16();
    const uint16_t command = reader.U16();
    reader.Skip(2);
    // Checked for each entry: a failed reader returns zeros, and zero flags would never end the
    // loop.
    if (!reader.Ok()) return std::nullopt;
    entries.push_back({static_cast<uint16_t>(flags & ~LastEntry), key, command});
    // Tests the raw flags, as the stored copy has lost the bit.
    if (flags & LastEntry) return entries;
  }
}

std::optional<std::vector<AcceleratorEntry>> LoadAcceleratorTable(const ResourceFile& resources,
                                                                  const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> data = resources.Find(RT_ACCELERATOR, name);
  return data ? ParseAcceleratorTable(*data) : std::nullopt;
}
