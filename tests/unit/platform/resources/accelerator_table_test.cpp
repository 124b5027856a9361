// The accelerator tables: the program's own, and one without its last mark.

#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/accelerator_table.h"
#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

TEST(AcceleratorTableTest, TheMainTableHasItsSixVirtualKeyEntries) {
  const std::vector<AcceleratorEntry> expected = {
      {FVIRTKEY | FSHIFT, 0x2E, 24322}, {FVIRTKEY | FCONTROL, 0x2D, 24323},
      {FVIRTKEY | FSHIFT, 0x2D, 24324}, {FVIRTKEY | FCONTROL, 0x2E, 24326},
      {FVIRTKEY | FALT, 0x08, 24321},   {FVIRTKEY, 0x72, 24353},
  };
  EXPECT_EQ(LoadAcceleratorTable(ProgramResources(), IDA_MAIN), expected);
}

TEST(AcceleratorTableTest, ATableWithoutItsLastMarkIsRejected) {
  // Two entries of flags, key, command and padding, 16 bits each, little-endian.
  const std::vector<uint8_t> withoutLastMark = {FVIRTKEY, 0, 0x2E, 0, 1, 0, 0, 0,
                                                FVIRTKEY, 0, 0x2D, 0, 2, 0, 0, 0};
  EXPECT_FALSE(ParseAcceleratorTable(withoutLastMark));
  EXPECT_FALSE(ParseAcceleratorTable({}));
}
