#pragma once
// Accelerator tables: entries of four words (flags, key, command, padding),
// the last entry marked in its flags.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/resources/resource_file.h"

// Flags of an entry. Without FVIRTKEY the key is a character code.
constexpr uint16_t FVIRTKEY = 0x01;
constexpr uint16_t FNOINVERT = 0x02;
constexpr uint16_t FSHIFT = 0x04;
constexpr uint16_t FCONTROL = 0x08;
constexpr uint16_t FALT = 0x10;

struct AcceleratorEntry {
  uint16_t Flags = 0;  // the bits above; the last-entry mark is consumed by the reader
  uint16_t Key = 0;
  uint16_t Command = 0;
  friend bool operator==(const AcceleratorEntry&, const AcceleratorEntry&) = default;
};

// nullopt when the data ends before the entry marked last.
std::optional<std::vector<AcceleratorEntry>> ParseAcceleratorTable(std::span<const uint8_t> data);
std::optional<std::vector<AcceleratorEntry>> LoadAcceleratorTable(const ResourceFile& resources,
                                                                  const ResourceId& name);
