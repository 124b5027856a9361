// The .res container: whatever the bytes, every record indexed lies inside
// them and is found by its name, and each record of a known type goes to the
// reader of that type, with the lookups that need the whole file.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/support/reader_checks.h"

namespace {

// Enough for the program's own table; every block costs a lookup per id.
constexpr int MostStringBlocks = 8;

void ReadAsItsType(const ResourceFile& resources, const ResourceEntry& entry, int& stringBlocks) {
  switch (entry.Type.Ordinal()) {
    case RT_MENU: FuzzMenuTemplate(entry.Data); break;
    case RT_DIALOG: FuzzDialogTemplate(entry.Data); break;
    case RT_ACCELERATOR: FuzzAcceleratorTable(entry.Data); break;
    case RT_BITMAP:
    case RT_ICON: FuzzDibImage(entry.Data); break;
    case RT_GROUP_ICON: CheckIconGroup(resources, entry.Name); break;
    case RT_STRING:
      if (entry.Name.IsOrdinal() && ++stringBlocks <= MostStringBlocks)
        CheckStringBlock(resources, entry.Name.Ordinal());
      break;
    case RT_VERSION:
      CheckVersionResource(entry.Data, "\\StringFileInfo\\040904e4\\ProductName");
      break;
    default: break;
  }
}

}  // namespace

void FuzzResourceFile(FuzzInput data) {
  const ResourceFile resources(data);
  int stringBlocks = 0;
  for (const ResourceEntry& entry : resources.Entries()) {
    FuzzExpect(entry.Data.empty() || LiesInside(entry.Data.data(), entry.Data.size(), data),
               "a record's data outside the file");
    FuzzExpect(resources.Find(entry.Type, entry.Name).has_value(),
               "a record that Find does not find");
    if (entry.Type.IsOrdinal()) ReadAsItsType(resources, entry, stringBlocks);
  }
}
