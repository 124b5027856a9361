/*
 * Builds a tiny ELF image in memory, writes it to a temporary file and checks what the section
 * readers return for it. One test reads the intact image; the other overwrites one field at a time
 * or cuts the file short and expects no result. ElfBuilder's constructor leaves a valid image in
 * Bytes and Put then damages it in place, so each damage case starts from a fresh builder.
 * WriteFile reuses one path, so a file has to be read before the next one is written.
 */
#include "platform/resources/elf_section.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/resources/resource_section_name.h"

namespace {

// A minimal 64-bit little-endian ELF file: the file header, the contents of
// ".shstrtab" and ".zorvex.res", and four section headers (null, names,
// resources, a section without file contents).
class ElfBuilder {
 public:
  // Byte offsets into the file header: the section table's position, the size of one entry, the
  // number of entries and the index of the names section.
  static constexpr size_t TableOffsetField = 0x28;
  static constexpr size_t EntrySizeField = 0x3A;
  static constexpr size_t CountField = 0x3C;
  static constexpr size_t NamesIndexField = 0x3E;
  static constexpr size_t ResourceHeader = 2;  // index of the resources' section header

  ElfBuilder() {
    Bytes.assign(64, 0);
    const uint8_t ident[] = {0x7F, 'E', 'L', 'F', 2, 1, 1};
    std::memcpy(Bytes.data(), ident, sizeof ident);
    // Appended piece by piece: gcc 12 takes the chain of + for a write past
    // the first string's buffer.
    std::string names("\0.shstrtab\0", 11);
    names.append(ZORVEX_RESOURCE_SECTION).append(1, '\0').append(".bss").append(1, '\0');
    const size_t namesAt = Append(names);
    const size_t payloadAt = Append(Payload);
    while (Bytes.size() % 8) Bytes.push_back(0);
    // Put writes only into bytes that exist and SectionField counts from TableAt, so the table's
    // place and room must be settled before any Section call.
    TableAt = Bytes.size();
    Bytes.resize(TableAt + size_t{4} * 64, 0);
    // Section names are offsets into names: the leading zero byte and ".shstrtab" with its
    // terminator take 11 bytes, so the resource name starts at 11.
    Section(1, 1, 3, namesAt, names.size());
    Section(2, 11, 1, payloadAt, Payload.size());
    // sizeof counts the resource name's terminator, which puts ".bss" right behind it.
    Section(3, 11 + sizeof(ZORVEX_RESOURCE_SECTION), 8, 0, 4096);
    Put(TableOffsetField, 8, TableAt);
    Put(EntrySizeField, 2, 64);
    Put(CountField, 2, 4);
    Put(NamesIndexField, 2, 1);
  }

  // Writes a little-endian field of the given width.
  void Put(size_t at, size_t width, uint64_t value) {
    for (size_t i = 0; i < width; ++i) Bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  size_t SectionField(size_t index, size_t field) const { return TableAt + index * 64 + field; }

  const std::string Payload = "RES-BYTES";
  std::vector<uint8_t> Bytes;

 private:
  size_t Append(const std::string& text) {
    const size_t at = Bytes.size();
    Bytes.insert(Bytes.end(), text.begin(), text.end());
    return at;
  }
  void Section(size_t index, uint32_t name, uint32_t type, uint64_t offset, uint64_t size) {
    Put(SectionField(index, 0), 4, name);
    Put(SectionField(index, 4), 4, type);
    Put(SectionField(index, 24), 8, offset);
    Put(SectionField(index, 32), 8, size);
  }
  size_t TableAt = 0;
};

std::string WriteFile(const std::vector<uint8_t>& bytes) {
  // One file per process: ctest runs the tests of this file side by side.
  std::string path = testing::TempDir() + "elf_section_test_" + std::to_string(getpid()) + ".bin";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete when the path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(ElfSectionTest, FindsTheNamedSectionsBytes) {
  const ElfBuilder elf;
  EXPECT_EQ(ReadResourceSection(WriteFile(elf.Bytes)), Bytes(elf.Payload));
  EXPECT_TRUE(ReadElfSection(WriteFile(elf.Bytes), ".shstrtab"));
  EXPECT_FALSE(ReadElfSection(WriteFile(elf.Bytes), ".zorvex"));  // a prefix is not the name
  EXPECT_FALSE(ReadElfSection(WriteFile(elf.Bytes), ".bss"));     // no contents in the file
}

TEST(ElfSectionTest, DamagedOrForeignFilesFailCleanly) {
  const ElfBuilder good;
  struct Case {
    const char* What;
    size_t At, Width;
    uint64_t Value;
  };
  const size_t res = ElfBuilder::ResourceHeader;
  // Each case overwrites Width bytes at At. The wrapping values catch bounds checks that add
  // first: contents offset 2^64 - 3 plus the 9 payload bytes comes to 6, which looks inside the
  // file.
  for (const Case& c : {
           Case{"not ELF", 1, 1, 'X'},
           Case{"32-bit", 4, 1, 1},
           Case{"big-endian", 5, 1, 2},
           Case{"table beyond the file", ElfBuilder::TableOffsetField, 8, 1u << 20},
           Case{"table offset wrapping around", ElfBuilder::TableOffsetField, 8, ~uint64_t{0} - 8},
           Case{"more sections than the file holds", ElfBuilder::CountField, 2, 0xFFFF},
           Case{"section headers too small", ElfBuilder::EntrySizeField, 2, 40},
           Case{"names section out of range", ElfBuilder::NamesIndexField, 2, 4},
           Case{"name beyond the names", good.SectionField(res, 0), 4, 5000},
           Case{"contents beyond the file", good.SectionField(res, 32), 8, 1u << 20},
           Case{"contents wrapping around", good.SectionField(res, 24), 8, ~uint64_t{0} - 2},
       }) {
    ElfBuilder elf;
    elf.Put(c.At, c.Width, c.Value);
    EXPECT_FALSE(ReadResourceSection(WriteFile(elf.Bytes))) << c.What;
  }
  // The section table ends the file, so even a cut of one byte takes part of the last header and
  // must fail.
  for (size_t length = 0; length < good.Bytes.size(); ++length) {
    const std::vector<uint8_t> cut(good.Bytes.begin(),
                                   good.Bytes.begin() + static_cast<long>(length));
    ASSERT_FALSE(ReadResourceSection(WriteFile(cut))) << "cut at " << length;
  }
  EXPECT_FALSE(ReadResourceSection(testing::TempDir() + "no-such-file"));
  EXPECT_FALSE(ReadResourceSection(testing::TempDir()));  // a folder
}
