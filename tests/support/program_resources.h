#pragma once
// The program's own compiled resources, as embedded in this test executable,
// and copies of their bytes that end exactly where the sanitiser can see.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/embedded_resources.h"
#include "platform/resources/resource_file.h"

inline const ResourceFile& ProgramResources() {
  static const ResourceFile resources(EmbeddedResources());
  return resources;
}

inline std::span<const uint8_t> ProgramResource(const ResourceId& type, const ResourceId& name) {
  return ProgramResources().Find(type, name).value_or(std::span<const uint8_t>{});
}

// A heap copy of the first length bytes, so that any read past them is an
// overflow the address sanitiser reports.
inline std::vector<uint8_t> Prefix(std::span<const uint8_t> bytes, size_t length) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}
