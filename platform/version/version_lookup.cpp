#include "platform/version/version_lookup.h"

#include <algorithm>
#include <ranges>

std::optional<VersionBlock> FindVersionBlock(VersionTree tree, std::string_view path) {
  std::optional<VersionBlock> block = ReadRootVersionBlock(tree);
  for (const auto part : path | std::views::split('\\')) {
    const std::string_view key(part.begin(), part.end());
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
