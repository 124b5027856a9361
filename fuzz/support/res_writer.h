#pragma once
// Writes a .res file: the empty record that opens every such file, then one
// record per resource, each on a DWORD boundary.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/resources/resource_id.h"

struct ResRecord {
  ResourceId Type;
  ResourceId Name;
  std::span<const uint8_t> Data;
};

std::vector<uint8_t> WriteResFile(std::span<const ResRecord> records);
