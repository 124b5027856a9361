/*
 * Checks the index that ResourceFile builds over resource bytes: which records it finds, how names
 * compare, and what is left when the bytes are cut or a size field is wrong. The resources
 * embedded in the test program are the reference, and ProgramResources is the intact index over
 * them. The damage tests index a shortened or altered copy and compare it with that reference by
 * position, so they depend on entries keeping file order.
 */
#include "platform/resources/resource_file.h"

#include <gtest/gtest.h>

#include "platform/resources/elf_section.h"
#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

namespace {

std::vector<uint8_t> Bytes(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A record whose type and name are ordinals has a 32-byte header right
// before its data.
size_t RecordStart(const ResourceEntry& entry) {
  // The subtraction is valid because the entry's data points into the embedded bytes, so only
  // entries of ProgramResources may be passed.
  return static_cast<size_t>(entry.Data.data() - EmbeddedResources().data()) - 32;
}

}  // namespace

TEST(ResourceFileTest, ProgramResourcesHoldEveryResourceOfTheProgram) {
  const ResourceFile& resources = ProgramResources();
  EXPECT_TRUE(resources.Intact());
  struct Expected {
    ResourceId Type, Name;
  };
  // String block 4096 is the last possible one: string id 65535 gives 65535 / 16 + 1 = 4096.
  for (const Expected& e :
       {Expected{RT_MENU, IDM_MAIN}, Expected{RT_ACCELERATOR, IDA_MAIN},
        Expected{RT_DIALOG, "DLGTEST"}, Expected{RT_DIALOG, IDD_ABOUT},
        Expected{RT_GROUP_ICON, IDI_PROGRAM}, Expected{RT_BITMAP, IDB_ABOUT_PICTURE},
        Expected{RT_BITMAP, IDB_ABOUT_PICTURE_PRESSED}, Expected{RT_VERSION, IDV_VERSION},
        Expected{RT_STRING, 4096}}) {
    const std::optional<std::span<const uint8_t>> data = resources.Find(e.Type, e.Name);
    ASSERT_TRUE(data.has_value()) << e.Type.Ordinal() << " " << e.Name.Ordinal() << e.Name.Name();
    EXPECT_FALSE(data->empty());
  }
}

TEST(ResourceFileTest, NamesMatchWithoutRegardToCaseButNeverAnOrdinal) {
  const ResourceFile& resources = ProgramResources();
  const std::span<const uint8_t> dialog = ProgramResource(RT_DIALOG, "DLGTEST");
  for (const char* name : {"dlgtest", "DlgTest", "DLGTEST"}) {
    const std::optional<std::span<const uint8_t>> found = resources.Find(RT_DIALOG, name);
    ASSERT_TRUE(found.has_value()) << name;
    // Comparing addresses rather than contents shows that each spelling leads to the same record.
    EXPECT_EQ(found->data(), dialog.data()) << name;
  }
  EXPECT_FALSE(resources.Find(RT_DIALOG, "dlgtest2").has_value());
  // A numeric text stays a name, and ordinal 1 does not reach a dialog that has a name.
  EXPECT_FALSE(resources.Find(RT_DIALOG, "1").has_value());
  EXPECT_FALSE(resources.Find(RT_DIALOG, 1).has_value());
  EXPECT_FALSE(resources.Find(RT_MENU, IDD_ABOUT).has_value());
}

TEST(ResourceFileTest, TheExecutableFileCarriesTheSameBytesAsMemory) {
  const std::optional<std::vector<uint8_t>> fromFile = ReadResourceSection("/proc/self/exe");
  ASSERT_TRUE(fromFile.has_value());
  EXPECT_EQ(*fromFile, Bytes(EmbeddedResources()));
}

// Cut anywhere, the file keeps exactly the records that lie wholly before
// the cut, with their data unchanged.
TEST(ResourceFileTest, ACutFileKeepsTheWholeRecordsBeforeTheCut) {
  const std::span<const uint8_t> full = EmbeddedResources();
  const std::vector<ResourceEntry>& entries = ProgramResources().Entries();
  for (size_t length = 0; length < full.size(); ++length) {
    const std::vector<uint8_t> cut = Prefix(full, length);
    const ResourceFile file(cut);
    ASSERT_LE(file.Entries().size(), entries.size());
    for (size_t i = 0; i < file.Entries().size(); ++i) {
      const ResourceEntry& kept = file.Entries()[i];
      ASSERT_TRUE(kept.Type == entries[i].Type && kept.Name == entries[i].Name) << length;
      ASSERT_EQ(Bytes(kept.Data), Bytes(entries[i].Data)) << length;
    }
    // End of the first record left out: with two entries kept, the end of entries[2]'s data. A cut
    // at or after it would mean that a whole record was lost. With nothing left out the bound is
    // the full size, which length never reaches.
    const size_t nextRecordEnd =
        file.Entries().size() < entries.size()
            ? static_cast<size_t>(entries[file.Entries().size()].Data.data() - full.data()) +
                  entries[file.Entries().size()].Data.size()
            : full.size();
    ASSERT_LT(length, nextRecordEnd) << "a whole record was dropped at " << length;
  }
}

TEST(ResourceFileTest, SizesBeyondTheBufferEndTheIndexAtTheirRecord) {
  const std::vector<ResourceEntry>& entries = ProgramResources().Entries();
  // RecordStart needs a 32-byte header, so the search moves on from the middle to a record whose
  // type and name are both ordinals. The upper half must hold one, as the loop has no other end.
  size_t damaged = entries.size() / 2;
  while (!entries[damaged].Type.IsOrdinal() || !entries[damaged].Name.IsOrdinal()) ++damaged;
  const size_t start = RecordStart(entries[damaged]);
  struct Case {
    const char* What;
    size_t Field;  // 0: data size, 4: header size
    uint32_t Value;
  };
  // 0xFFFFFFF0 would wrap in a 32-bit sum: plus the 32-byte header it gives 16. A header size of 4
  // does not even cover the two size fields, which take 8 bytes.
  for (const Case& c :
       {Case{"data size too large", 0, 0xFFFFFFF0}, Case{"header size too large", 4, 0xFFFFFFF0},
        Case{"header size below its size fields", 4, 4},
        Case{"header size without its fixed fields", 4, 12}}) {
    std::vector<uint8_t> bytes = Bytes(EmbeddedResources());
    ASSERT_EQ(bytes[start + 4], 32);
    PutU32(bytes, start + c.Field, c.Value);
    const ResourceFile file(bytes);
    EXPECT_FALSE(file.Intact()) << c.What;
    // An index is also the number of records before it: those stay, the damaged one and all behind
    // it are dropped.
    EXPECT_EQ(file.Entries().size(), damaged) << c.What;
  }
}
