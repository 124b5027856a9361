// Writes every icon image and bitmap of the program's embedded resources as
// PNG files, to look at what the build drew:
//   resource_preview OUTPUT_FOLDER [SCALE]
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/embedded_resources.h"
#include "platform/resources/dib_image.h"
#include "platform/resources/icon_group.h"
#include "resources/tools/png_file.h"

namespace {

std::string NameOf(const ResourceId& id) {
  return id.IsOrdinal() ? std::to_string(id.Ordinal()) : id.Name();
}

bool Write(const std::string& path, const std::optional<RgbaImage>& image, int scale) {
  if (!image || !WritePng(path, *image, scale)) {
    std::cerr << path << ": not written\n";
    return false;
  }
  std::cout << path << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: resource_preview OUTPUT_FOLDER [SCALE]\n";
    return 2;
  }
  const std::string folder = argv[1];
  const int scale = argc == 3 ? std::max(1, std::atoi(argv[2])) : 1;
  const ResourceFile resources(EmbeddedResources());
  bool allWritten = true;
  for (const ResourceEntry& entry : resources.Entries()) {
    const std::string name = NameOf(entry.Name);
    if (entry.Type.Matches(RT_BITMAP)) {
      // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once per file written
      allWritten &= Write(folder + "/bitmap_" + name + ".png", DecodeDib(entry.Data), scale);
    } else if (entry.Type.Matches(RT_GROUP_ICON)) {
      const std::optional<std::vector<RgbaImage>> images = LoadIconGroup(resources, entry.Name);
      for (size_t i = 0; images && i < images->size(); ++i)
        allWritten &=
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once per file written
            Write(folder + "/icon_" + name + "_" + std::to_string(i) + ".png", (*images)[i], scale);
      allWritten &= images.has_value();
    }
  }
  return allWritten ? 0 : 1;
}
