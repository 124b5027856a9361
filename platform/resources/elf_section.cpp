/*
 * Pulls one section out of a 64-bit little-endian ELF file by its name. The file header gives the
 * place of the section header table and the index of the section that holds the names; both are
 * read whole, and then each header's name is compared with the wanted one until a match with
 * contents turns up. ElfFile holds the open stream and the file's length, and all reads pass
 * through it, so an offset or size taken from the file is bounded before memory is set aside for
 * it.
 */
#include "platform/resources/elf_section.h"

#include <algorithm>
#include <fstream>
#include <span>

#include "platform/resources/byte_reader.h"
#include "platform/resources/resource_section_name.h"

namespace {

constexpr size_t FileHeaderSize = 64;
constexpr size_t SectionHeaderSize = 64;
constexpr uint8_t Class64 = 2;
constexpr uint8_t LittleEndian = 1;
constexpr uint32_t NoBits = 8;  // a section that takes no room in the file

struct SectionHeader {
  uint32_t NameOffset = 0;
  uint32_t Type = 0;
  uint64_t Offset = 0;
  uint64_t Size = 0;
};

class ElfFile {
 public:
  // Opening at the end lets tellg give the length; Read seeks to its own offset each time, so the
  // starting position does not matter.
  explicit ElfFile(const std::string& path) : Stream(path, std::ios::binary | std::ios::ate) {
    if (Stream) Length = static_cast<uint64_t>(Stream.tellg());
  }

  // size bytes at offset, or nullopt when they do not lie inside the file.
  std::optional<std::vector<uint8_t>> Read(uint64_t offset, uint64_t size) {
    // Subtracting after the offset check cannot wrap, while offset + size could. With Length 100,
    // offset 90 and size 20, 20 > 10 refuses the read.
    if (!Stream || offset > Length || size > Length - offset) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    Stream.seekg(static_cast<std::streamoff>(offset));
    Stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!Stream) return std::nullopt;
    return bytes;
  }

 private:
  std::ifstream Stream;
  uint64_t Length = 0;
};

// Entries lie entrySize apart, which may exceed the 64 bytes known here; the caller keeps index
// below the count the table was read for.
SectionHeader ReadSectionHeader(std::span<const uint8_t> table, size_t index, size_t entrySize) {
  ByteReader reader(table, index * entrySize);
  SectionHeader header;
  header.NameOffset = reader.U32();
  header.Type = reader.U32();
  reader.Skip(8 + 8);  // flags, address
  header.Offset = reader.U64();
  header.Size = reader.U64();
  return header;
}

bool NameIs(std::span<const uint8_t> names, uint32_t offset, std::string_view name) {
  // The zero after the name needs a byte too, hence >=: a 4-character name at offset 6 of 10 bytes
  // is refused.
  if (offset > names.size() || name.size() >= names.size() - offset) return false;
  const std::span<const uint8_t> candidate = names.subspan(offset, name.size() + 1);
  // Without the test for the zero, a name would also match any longer one that starts with it.
  return std::equal(name.begin(), name.end(), candidate.begin()) && candidate.back() == 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadElfSection(const std::string& path, std::string_view name) {
  ElfFile file(path);
  const std::optional<std::vector<uint8_t>> fileHeader = file.Read(0, FileHeaderSize);
  if (!fileHeader) return std::nullopt;
  ByteReader reader(*fileHeader);
  const std::span<const uint8_t> ident = reader.Take(16);
  const bool isElf = ident[0] == 0x7F && ident[1] == 'E' && ident[2] == 'L' && ident[3] == 'F';
  if (!isElf || ident[4] != Class64 || ident[5] != LittleEndian) return std::nullopt;
  reader.Skip(2 + 2 + 4 + 8 + 8);  // type, machine, version, entry, program headers
  const uint64_t tableOffset = reader.U64();
  reader.Skip(4 + 2 + 2 + 2);  // flags, header sizes, program header count
  const uint16_t entrySize = reader.U16();
  const uint16_t count = reader.U16();
  const uint16_t namesIndex = reader.U16();
  // A smaller entry would let one header's fields run into the next. The index test also refuses a
  // count of 0.
  if (entrySize < SectionHeaderSize || namesIndex >= count) return std::nullopt;

  const std::optional<std::vector<uint8_t>> table =
      file.Read(tableOffset, uint64_t{entrySize} * count);
  if (!table) return std::nullopt;
  const SectionHeader namesHeader = ReadSectionHeader(*table, namesIndex, entrySize);
  const std::optional<std::vector<uint8_t>> names = file.Read(namesHeader.Offset, namesHeader.Size);
  if (!names || namesHeader.Type == NoBits) return std::nullopt;

  for (size_t i = 0; i < count; ++i) {
    const SectionHeader section = ReadSectionHeader(*table, i, entrySize);
    // A section of this name without contents in the file is passed over and the search goes on.
    if (NameIs(*names, section.NameOffset, name) && section.Type != NoBits)
      return file.Read(section.Offset, section.Size);
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadResourceSection(const std::string& executablePath) {
  return ReadElfSection(executablePath, ZORVEX_RESOURCE_SECTION);
}
