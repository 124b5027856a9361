// Executable files: the smallest 64-bit ELF file that carries the program's
// resources in their section, and copies of it whose headers, section table
// or section names point outside the file or do not fit.

#include <optional>

#include "fuzz/seeds/seed_set.h"
#include "fuzz/support/byte_writer.h"
#include "platform/resources/resource_section_name.h"

namespace {

// Section types of the ELF format. A NoBits section has a size but takes no bytes in the file.
constexpr uint32_t ProgBits = 1;
constexpr uint32_t StringTable = 3;
constexpr uint32_t NoBits = 8;

// What a seed may falsify; the defaults give a well-formed file. An empty optional lets Elf put in
// the true value, which it learns only while writing.
struct ElfShape {
  uint8_t Class = 2;  // 64-bit
  uint16_t EntrySize = 64;
  uint16_t Count = 3;
  uint16_t NamesIndex = 1;
  std::optional<uint64_t> TableOffset;  // after the sections
  uint32_t SectionType = ProgBits;
  std::optional<uint32_t> NameOffset;  // of the resource section's name
  std::optional<uint64_t> SectionSize;
  bool NamesUnterminated = false;
};

// Writes one 64-byte entry, the size that EntrySize states by default.
void SectionHeader(ByteWriter& out, uint32_t name, uint32_t type, uint64_t offset, uint64_t size) {
  out.U32(name);
  out.U32(type);
  out.U64(0);  // flags
  out.U64(0);  // address
  out.U64(offset);
  out.U64(size);
  out.U32(0);  // link
  out.U32(0);  // info
  out.U64(1);  // alignment
  out.U64(0);  // entry size
}

// Lays out the 64-byte header, the names, the resource section and the section table, in that
// order, with the last two aligned to 8 bytes.
Bytes Elf(const Bytes& section, const ElfShape& shape) {
  // The explicit length 11 keeps both zero bytes around the nine characters of the first name;
  // without it the string would end at the leading zero. The first name thus starts at 1 and the
  // resource section's at 11.
  const std::string names = std::string("\0.shstrtab\0", 11) + ZORVEX_RESOURCE_SECTION +
                            (shape.NamesUnterminated ? "" : std::string(1, '\0'));
  constexpr uint32_t resourceName = 11;
  ByteWriter out;
  for (const uint8_t b : {uint8_t{0x7F}, uint8_t{'E'}, uint8_t{'L'}, uint8_t{'F'}, shape.Class,
                          uint8_t{1}, uint8_t{1}})
    out.U8(b);
  while (out.Size() < 16) out.U8(0);
  out.U16(1);   // relocatable
  out.U16(62);  // x86-64
  out.U32(1);
  out.U64(0);  // entry
  out.U64(0);  // program headers
  // The table's place is not known yet, so the field is written as zero and filled in below.
  const size_t tableOffsetField = out.Size();
  out.U64(0);
  out.U32(0);  // flags
  out.U16(64);
  out.U16(0);
  out.U16(0);  // no program headers
  out.U16(shape.EntrySize);
  out.U16(shape.Count);
  out.U16(shape.NamesIndex);
  const size_t namesOffset = out.Size();
  out.Bytes(std::span(reinterpret_cast<const uint8_t*>(names.data()), names.size()));
  out.AlignTo(8);
  const size_t sectionOffset = out.Size();
  out.Bytes(section);
  out.AlignTo(8);
  // An override changes only the header field; the table itself is still written here.
  const uint64_t tableOffset = shape.TableOffset.value_or(out.Size());
  out.PutU32At(tableOffsetField, static_cast<uint32_t>(tableOffset));
  out.PutU32At(tableOffsetField + 4, static_cast<uint32_t>(tableOffset >> 32));
  // Entry 0 of a section table is reserved and stays zero. The names become section 1 and the
  // resources section 2, which is why NamesIndex is 1 and Count is 3.
  SectionHeader(out, 0, 0, 0, 0);
  SectionHeader(out, 1, StringTable, namesOffset, names.size());
  SectionHeader(out, shape.NameOffset.value_or(resourceName), shape.SectionType, sectionOffset,
                shape.SectionSize.value_or(section.size()));
  return out.Data();
}

template <class Change>
ElfShape Shape(Change change) {
  ElfShape shape;
  change(shape);
  return shape;
}

}  // namespace

void AddElfSeeds(SeedSet& seeds, const Bytes& programBytes) {
  seeds.Add("elf_section", "program-resources", Elf(programBytes, {}));
  // The damaged ones carry only the opening record of a .res.
  const Bytes small = Prefix(programBytes, 32);
  const auto add = [&](const std::string& name, const ElfShape& shape) {
    seeds.Add("elf_section", name, Elf(small, shape));
  };
  add("32-bit", Shape([](ElfShape& s) { s.Class = 1; }));
  // The offset lies 256 below the 64-bit limit, so three entries of 64 bytes end just short of
  // wrapping.
  add("section-table-past-end", Shape([](ElfShape& s) { s.TableOffset = 0xFFFFFFFFFFFFFF00u; }));
  add("section-entries-small", Shape([](ElfShape& s) { s.EntrySize = 40; }));
  add("section-count-above-table", Shape([](ElfShape& s) { s.Count = 0xFFFF; }));
  // In ELF a count of 0 can mean that entry 0 holds the real count in its size field; that is 0
  // here too. Index 0 stands for no name table.
  add("section-count-zero", Shape([](ElfShape& s) {
        s.Count = 0;
        s.NamesIndex = 0;
      }));
  // Sections 0 to 2 exist, so 3 is the first index outside.
  add("names-index-above-count", Shape([](ElfShape& s) { s.NamesIndex = 3; }));
  add("name-offset-past-names", Shape([](ElfShape& s) { s.NameOffset = 0xFFFFFFF0; }));
  add("name-offset-at-last-byte", Shape([](ElfShape& s) { s.NameOffset = 11 + 10; }));
  add("names-unterminated", Shape([](ElfShape& s) { s.NamesUnterminated = true; }));
  add("section-without-contents", Shape([](ElfShape& s) { s.SectionType = NoBits; }));
  // Added to the section's offset in 64 bits, this size wraps to one below the offset, so a plain
  // test of the sum against the file size would pass.
  add("section-size-past-end", Shape([](ElfShape& s) { s.SectionSize = 0xFFFFFFFFFFFFFFFFu; }));
  seeds.Add("elf_section", "empty", {});
  // 40 bytes end right before the field with the table's offset.
  seeds.Add("elf_section", "cut-in-header", Prefix(Elf(small, {}), 40));
}
