/*
 * Loads an executable's resource section, finds the version resource in it and returns its bytes.
 */
#include "platform/version/version_resource_file.h"

#include <optional>
#include <span>

#include "platform/resources/elf_section.h"
#include "platform/resources/resource_file.h"

std::vector<uint8_t> ReadVersionResource(const char* executablePath) {
  constexpr uint16_t VersionResourceName = 1;
  const std::optional<std::vector<uint8_t>> resources = ReadResourceSection(executablePath);
  if (!resources) return {};
  const std::optional<std::span<const uint8_t>> version =
      ResourceFile(*resources).Find(RT_VERSION, VersionResourceName);
  if (!version) return {};
  // The span found does not own its bytes, so they are copied into a vector the caller can keep
  // after the section is released.
  return std::vector<uint8_t>(version->begin(), version->end());
}
