/*
 * Gathers seeds in memory under a pair of target and name, then writes them all in one go.
 * Original and OriginalsOfType hand out copies of the program's resources, so a maker can damage
 * its bytes and leave the source intact. Add files the result, and WriteTo turns each key into a
 * folder and a file.
 */
#include "fuzz/seeds/seed_set.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/resources/resource_file.h"

Bytes Original(const ResourceFile& program, const ResourceId& type, const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> data = program.Find(type, name);
  if (!data)
    throw std::runtime_error("the program has no resource " + std::to_string(type.Ordinal()) + "/" +
                             (name.IsOrdinal() ? std::to_string(name.Ordinal()) : name.Name()));
  return {data->begin(), data->end()};
}

std::vector<std::pair<std::string, Bytes>> OriginalsOfType(const ResourceFile& program,
                                                           uint16_t type) {
  std::vector<std::pair<std::string, Bytes>> originals;
  for (const ResourceEntry& entry : program.Entries())
    if (entry.Type.Matches(type))
      originals.emplace_back(
          entry.Name.IsOrdinal() ? std::to_string(entry.Name.Ordinal()) : entry.Name.Name(),
          Bytes(entry.Data.begin(), entry.Data.end()));
  return originals;
}

Bytes Prefix(const Bytes& bytes, size_t length) {
  // Clamped because an iterator past the end is undefined: 10 asked of 4 bytes gives all 4.
  return {bytes.begin(),
          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size()))};
}

void SeedSet::Add(std::string_view target, const std::string& name, Bytes bytes) {
  // A second seed with the same target and name replaces the first, so names must be unique within
  // a target.
  Seeds[{std::string(target), name}] = std::move(bytes);
}

bool SeedSet::WriteTo(const std::filesystem::path& corpus) const {
  for (const auto& [key, bytes] : Seeds) {
    const std::filesystem::path folder = corpus / key.first;
    std::error_code error;
    // The error code only keeps this from throwing; without a folder the stream fails to open, and
    // the check below reports it.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / key.second, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "cannot write " << (folder / key.second).string() << "\n";
      return false;
    }
  }
  return true;
}
