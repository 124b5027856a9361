#pragma once
// The program's compiled resources: a Win32 .res file, a sequence of records
// each made of a header (data size, header size, type, name, language) and
// the resource's data, every record starting on a DWORD boundary.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/resource_id.h"

// Resource types, as the type ordinals of the records.
constexpr uint16_t RT_CURSOR = 1;
constexpr uint16_t RT_BITMAP = 2;
constexpr uint16_t RT_ICON = 3;
constexpr uint16_t RT_MENU = 4;
constexpr uint16_t RT_DIALOG = 5;
constexpr uint16_t RT_STRING = 6;
constexpr uint16_t RT_ACCELERATOR = 9;
constexpr uint16_t RT_GROUP_CURSOR = 12;
constexpr uint16_t RT_GROUP_ICON = 14;
constexpr uint16_t RT_VERSION = 16;

struct ResourceEntry {
  ResourceId Type;
  ResourceId Name;
  uint16_t Language = 0;
  std::span<const uint8_t> Data;  // inside the file's buffer
};

// A view of a .res held elsewhere; the bytes must outlive it.
class ResourceFile {
 public:
  // Indexes every record up to the end or up to the first damaged one (a
  // length or offset outside the buffer, an unterminated name): the records
  // before the damage stay available, the rest are missing.
  explicit ResourceFile(std::span<const uint8_t> bytes);
  // A temporary buffer would be gone before the first lookup.
  explicit ResourceFile(std::vector<uint8_t>&&) = delete;

  // The first resource of that type and name, in any language; names match
  // without regard to case.
  std::optional<std::span<const uint8_t>> Find(const ResourceId& type,
                                               const ResourceId& name) const;
  const std::vector<ResourceEntry>& Entries() const { return Index; }
  // True when every byte belonged to a whole record.
  bool Intact() const { return WhollyRead; }

 private:
  std::vector<ResourceEntry> Index;
  bool WhollyRead = false;
};
