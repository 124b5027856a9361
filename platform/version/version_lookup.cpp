#include "platform/version/version_lookup.h"

#include <algorithm>

namespace {

// The first key of the path, and the path after its backslash. Split by
// hand: clang 14 cannot compile std::views::split over libstdc++ 12.
std::string_view TakeKey(std::string_view& path) {
  const size_t separator = path.find('\\');
  const std::string_view key = path.substr(0, separator);
  path = separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
  return key;
}

}  // namespace

std::optional<VersionBlock> FindVersionBlock(VersionTree tree, std::string_view path) {
  std::optional<VersionBlock> block = ReadRootVersionBlock(tree);
  while (!path.empty()) {
    const std::string_view key = TakeKey(path);
    if (key.empty() || !block) continue;
    const std::optional<std::vector<VersionBlock>> children = ReadChildBlocks(tree, *block);
    if (!children) return std::nullopt;
    const auto match = std::ranges::find_if(
        *children, [key](const VersionBlock& child) { return child.KeyMatches(key); });
    if (match == children->end()) return std::nullopt;
    block = *match;
  }
  return block;
}
