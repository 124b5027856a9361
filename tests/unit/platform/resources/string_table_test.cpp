/*
 * Reads the program's string table in two ways, as an optional text and into a caller's buffer,
 * and compares both with the list written here. Strings are stored in blocks of 16 ids, block
 * number id / 16 + 1, so a missing id may fall in an existing block or in none. For a missing
 * string LoadString gives 0 and an empty text, LoadStringResource no value. The last test damages
 * a copy of the embedded bytes and reads around the damage.
 */
#include "platform/resources/string_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

namespace {

struct StringCase {
  uint16_t Id;
  const char* Text;
};

const StringCase ProgramStrings[] = {
    {CM_EXIT, "Quits the test application"},
    {CM_ASOPTIONTREE, "Use the custom control at its full versatility"},
    {CM_ASOPTIONLIST, "Use the custom control as an option list"},
    {CM_ASTREEVIEW, "Use the custom control as a tree view"},
    {CM_ASLISTBOX, "Use the custom control as a usual listbox"},
    {CM_CAPOPTIONTREE, "An option tree with 10000 items"},
    {CM_CAPOPTIONLIST, "An option list with 10000 items"},
    {CM_CAPTREEVIEW, "A tree with 10000 items"},
    {CM_CAPLISTBOX, "A listbox with 10000 items"},
    {CM_ABOUT, "About the zorvex application"},
    {24322, "Cuts the selection and puts it on the Clipboard"},
    {24323, "Copies the selection and puts it on the Clipboard"},
    {24324, "Inserts the clipboard contents at the insertion point"},
    {24326, "Clear the document"},
    {24321, "Reverses the last operation"},
    {24353, "Finds the next match"},
    {104, "An option tree with 8000 items"},
    {105, "An option tree with 2000 items"},
    {106, "An option tree with 4000 items"},
    {108, "An option list with 2000 items"},
    {109, "An option list with 4000 items"},
    {110, "An option list with 6000 items"},
    {111, "An option tree with 6000 items"},
    {112, "An option list with 8000 items"},
    {114, "A tree with 2000 items"},
    {115, "A tree with 4000 items"},
    {116, "A tree with 6000 items"},
    {117, "A tree with 8000 items"},
    {120, "A listbox with 2000 items"},
    {121, "A listbox with 4000 items"},
    {122, "A listbox with 6000 items"},
    {123, "A listbox with 8000 items"},
    {24320, "Edit operations"},
    {24325, "Deletes the selection"},
    {24331, "Creates a new window"},
    {24332, "Opens a window"},
    {24333, "Saves this document"},
    {24334, "Saves this document with a new name"},
    {24339, "Close this document"},
    {24350, "Search/replace operations"},
    {24351, "Finds the specified text"},
    {24352, "Finds the specified text and changes it"},
    {24388, "Access About"},
    {65535, "File/document operations"},
};

}  // namespace

TEST(StringTableTest, EveryStringOfTheProgramReadsBackExactly) {
  for (const StringCase& s : ProgramStrings) {
    EXPECT_EQ(LoadStringResource(ProgramResources(), s.Id), s.Text) << s.Id;
    // 128 bytes hold the longest text in full, so the result is the whole length, without the
    // terminator.
    char buffer[128];
    EXPECT_EQ(LoadString(ProgramResources(), s.Id, buffer, sizeof buffer),
              static_cast<int>(std::strlen(s.Text)));
    EXPECT_STREQ(buffer, s.Text) << s.Id;
  }
}

TEST(StringTableTest, IdsWithoutAStringAreMissing) {
  // 119 shares its block with strings, 0 lies in the block of 1, 200 has no block.
  for (const UINT id : {0u, 2u, 119u, 200u, 24311u, 65536u}) {
    // A miss must clear the old contents, so the buffer starts with text in it.
    char buffer[8] = "garbage";
    EXPECT_EQ(LoadString(ProgramResources(), id, buffer, sizeof buffer), 0) << id;
    EXPECT_STREQ(buffer, "") << id;
    // 65536 does not fit the 16-bit parameter; the cast would turn it into 0, an id the loop
    // already covers.
    if (id <= 0xFFFF) {
      EXPECT_FALSE(LoadStringResource(ProgramResources(), static_cast<uint16_t>(id)));
    }
  }
}

TEST(StringTableTest, TheBufferTruncatesAndAlwaysEndsTheText) {
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  // Size 10 leaves room for nine characters and the terminator at index 9, so index 10 keeps its
  // fill. Size 1 holds just the terminator, and size 0 allows no write at all.
  EXPECT_EQ(LoadString(ProgramResources(), CM_EXIT, buffer, 10), 9);
  EXPECT_STREQ(buffer, "Quits the");
  EXPECT_EQ(buffer[10], 'x');
  EXPECT_EQ(LoadString(ProgramResources(), CM_EXIT, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'x';
  EXPECT_EQ(LoadString(ProgramResources(), CM_EXIT, buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(LoadString(ProgramResources(), CM_EXIT, nullptr, 10), 0);
}

TEST(StringTableTest, ALengthBeyondItsBlockLosesThatStringAndTheOnesAfterIt) {
  // Block 7 holds ids 96..111; 104 is its slot 8.
  const std::span<const uint8_t> file = EmbeddedResources();
  std::vector<uint8_t> bytes(file.begin(), file.end());
  size_t at = static_cast<size_t>(ProgramResource(RT_STRING, 7).data() - file.data());
  // A slot is a 16-bit character count followed by that many 16-bit characters: 30 characters
  // advance the position by 62 bytes, an empty slot by 2. Eight steps pass ids 96 to 103.
  for (int slot = 0; slot < 8; ++slot) at += 2 + 2 * (bytes[at] | (bytes[at + 1] << 8));
  // The count becomes 0x7FFF, which asks for 65534 bytes of text.
  bytes[at] = 0xFF;
  bytes[at + 1] = 0x7F;
  const ResourceFile damaged(bytes);
  for (const uint16_t id : {101, 102, 103}) EXPECT_TRUE(LoadStringResource(damaged, id)) << id;
  // A slot's position follows from the lengths before it, so after a bad count the rest of the
  // block cannot be located, down to its last id 111.
  for (const uint16_t id : {104, 105, 111}) EXPECT_FALSE(LoadStringResource(damaged, id)) << id;
}
