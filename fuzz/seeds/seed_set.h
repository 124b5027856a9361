#pragma once
// The seeds of every fuzz target, collected by name and written to the
// corpus folders (corpus/<target>/<name>).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Bytes = std::vector<uint8_t>;

class SeedSet {
 public:
  void Add(std::string_view target, const std::string& name, Bytes bytes);
  // Writes every seed, replacing a file of the same name; leaves any other
  // file (the inputs kept from fuzzer findings) alone. False on an error.
  bool WriteTo(const std::filesystem::path& corpus) const;

 private:
  std::map<std::pair<std::string, std::string>, Bytes> Seeds;
};

class ResourceFile;
class ResourceId;

// A copy of one of the program's resources, which must exist.
Bytes Original(const ResourceFile& program, const ResourceId& type, const ResourceId& name);
// Every resource of the program of one type, each with its name in text.
std::vector<std::pair<std::string, Bytes>> OriginalsOfType(const ResourceFile& program,
                                                           uint16_t type);
// The first length bytes.
Bytes Prefix(const Bytes& bytes, size_t length);

// The seed makers, one per group of formats. The program's own resources
// are the undamaged originals that the damaged shapes start from.
void AddContainerSeeds(SeedSet& seeds, const ResourceFile& program, const Bytes& programBytes);
void AddTemplateSeeds(SeedSet& seeds, const ResourceFile& program);
void AddImageSeeds(SeedSet& seeds, const ResourceFile& program);
void AddVersionSeeds(SeedSet& seeds, const ResourceFile& program);
void AddElfSeeds(SeedSet& seeds, const Bytes& programBytes);
void AddOptionTreeSeeds(SeedSet& seeds);
