// Accelerator tables: whatever the bytes, the entries read are whole
// entries of the data, up to the one marked last.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "platform/resources/accelerator_table.h"

namespace {

constexpr size_t EntryBytes = 8;
constexpr uint16_t LastEntryMark = 0x80;

}  // namespace

void FuzzAcceleratorTable(FuzzInput data) {
  const std::optional<std::vector<AcceleratorEntry>> table = ParseAcceleratorTable(data);
  if (!table) return;
  FuzzExpect(!table->empty(), "an accelerator table without its last entry");
  FuzzExpect(table->size() * EntryBytes <= data.size(), "more accelerators than the data holds");
  for (const AcceleratorEntry& entry : *table)
    FuzzExpect((entry.Flags & LastEntryMark) == 0, "an accelerator kept its end mark");
}
