/*
 * Turns an icon group resource into decoded images. ParseIconGroup reads the directory into
 * entries, ChosenEntries cuts them down to one per stated size, and LoadIconGroup looks each of
 * these up by its id in the same resources and decodes it. A single failure gives up the whole
 * group, so a caller does not get part of one.
 */
#include "platform/resources/icon_group.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/resources/byte_reader.h"

namespace {

constexpr uint16_t IconDirectoryType = 1;

int SizeOfDirectory(uint8_t stored) { return stored == 0 ? 256 : stored; }

// Of each size the directory names, the entry with the most bits per pixel
// (the first of equals), in directory order.
std::vector<IconGroupEntry> ChosenEntries(const std::vector<IconGroupEntry>& entries) {
  std::map<std::pair<int, int>, size_t> bestOfSize;
  for (size_t i = 0; i < entries.size(); ++i) {
    // For a size already in the map try_emplace changes nothing, and best leads to the earlier
    // index. With 4, 8 and 8 bits at indices 0, 1 and 2 of one size, index 1 stays, as only a
    // greater depth replaces it.
    const auto [best, first] = bestOfSize.try_emplace({entries[i].Width, entries[i].Height}, i);
    if (!first && entries[i].BitCount > entries[best->second].BitCount) best->second = i;
  }
  std::vector<size_t> chosen;
  chosen.reserve(bestOfSize.size());
  for (const auto& [size, index] : bestOfSize) chosen.push_back(index);
  // The map is ordered by size; sorting the indices brings back the order of the directory.
  std::ranges::sort(chosen);
  std::vector<IconGroupEntry> result;
  result.reserve(chosen.size());
  for (const size_t index : chosen) result.push_back(entries[index]);
  return result;
}

}  // namespace

std::optional<std::vector<IconGroupEntry>> ParseIconGroup(std::span<const uint8_t> data) {
  ByteReader reader(data);
  const uint16_t reserved = reader.U16();
  const uint16_t type = reader.U16();
  const uint16_t count = reader.U16();
  if (!reader.Ok() || reserved != 0 || type != IconDirectoryType) return std::nullopt;
  std::vector<IconGroupEntry> entries;
  // Stops at the first failed read, so a large count over short data adds at most one incomplete
  // entry, which the check after the loop discards with the rest.
  for (uint16_t i = 0; i < count && reader.Ok(); ++i) {
    IconGroupEntry entry;
    entry.Width = SizeOfDirectory(reader.U8());
    entry.Height = SizeOfDirectory(reader.U8());
    entry.ColorCount = reader.U8();
    reader.Skip(1);
    entry.Planes = reader.U16();
    entry.BitCount = reader.U16();
    entry.BytesInResource = reader.U32();
    entry.IconId = reader.U16();
    entries.push_back(entry);
  }
  if (!reader.Ok()) return std::nullopt;
  return entries;
}

std::optional<std::vector<RgbaImage>> LoadIconGroup(const ResourceFile& resources,
                                                    const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> directory = resources.Find(RT_GROUP_ICON, name);
  if (!directory) return std::nullopt;
  const std::optional<std::vector<IconGroupEntry>> entries = ParseIconGroup(*directory);
  if (!entries) return std::nullopt;
  std::set<uint16_t> decoded;
  std::set<std::pair<int, int>> sizes;
  int64_t pixels = 0;
  std::vector<RgbaImage> images;
  for (const IconGroupEntry& entry : ChosenEntries(*entries)) {
    // Entries of different stated sizes may share an id; the repeat is neither decoded nor counted
    // again.
    if (!decoded.insert(entry.IconId).second) continue;
    const std::optional<std::span<const uint8_t>> data = resources.Find(RT_ICON, entry.IconId);
    std::optional<RgbaImage> image = data ? DecodeIconImage(*data) : std::nullopt;
    if (!image) return std::nullopt;
    pixels += int64_t{image->Width} * image->Height;
    // Two images of 256 x 256 reach the limit exactly and pass. An image dropped below for a
    // repeated size has still been counted.
    if (pixels > MaxIconGroupPixels) return std::nullopt;
    // A directory may give an image a size it does not have.
    if (sizes.insert({image->Width, image->Height}).second) images.push_back(std::move(*image));
  }
  return images;
}
