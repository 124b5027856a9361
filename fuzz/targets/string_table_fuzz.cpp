// String tables: the bytes as a block of strings, both as the first block
// (ids 0 to 15) and as the last (ids 65520 to 65535).

#include <array>

#include "fuzz/fuzz_targets.h"
#include "fuzz/support/reader_checks.h"
#include "fuzz/support/res_writer.h"

void FuzzStringTable(FuzzInput data) {
  constexpr uint16_t FirstBlock = 1;
  constexpr uint16_t LastBlock = 0x10000 / 16;
  const std::array<ResRecord, 2> records = {
      {{RT_STRING, FirstBlock, data}, {RT_STRING, LastBlock, data}}};
  const std::vector<uint8_t> file = WriteResFile(records);
  const ResourceFile resources(file);
  CheckStringBlock(resources, FirstBlock);
  CheckStringBlock(resources, LastBlock);
}
