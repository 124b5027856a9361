#pragma once
// The blocks of a version-information tree, the standard version resource:
//   WORD length       the whole block with its children, from its first byte
//   WORD value length in 16-bit units for text, in bytes for binary values
//   WORD type         1 text, 0 binary
//   key               UTF-16, zero-terminated
//   padding to 32 bits, the value, padding to 32 bits, the child blocks
// Offsets count from the tree's first byte, which the alignment is relative
// to. Every length is checked against the block's parent and the tree's
// bytes; a block that does not fit is not read at all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using VersionTree = std::span<const uint8_t>;

struct VersionBlock {
  size_t Offset = 0;
  size_t End = 0;   // one past the block's last byte, children included
  std::string Key;  // code page 1252
  bool IsText = false;
  size_t ValueOffset = 0;
  size_t ValueBytes = 0;
  size_t ChildrenOffset = 0;

  // Keys match without regard to the case of ASCII letters.
  bool KeyMatches(std::string_view name) const;
};

// The format nests four levels deep; a tree nested deeper than this is
// damaged, and the bound keeps walking it shallow.
constexpr int MaxVersionTreeDepth = 16;

// The block that starts at offset and must end by end.
std::optional<VersionBlock> ReadVersionBlock(VersionTree tree, size_t offset, size_t end);
// The tree's outermost block, "VS_VERSION_INFO", whose value is the fixed
// file information.
std::optional<VersionBlock> ReadRootVersionBlock(VersionTree tree);
std::optional<std::vector<VersionBlock>> ReadChildBlocks(VersionTree tree,
                                                         const VersionBlock& parent);
