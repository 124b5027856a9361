/*
 * Decodes version blocks from raw bytes, one level at a time. A block is read within the bounds
 * its caller gives, and its own end then bounds its children, so a walk starts at the root and
 * hands each parent back in to go deeper. The results hold offsets into the tree rather than the
 * value bytes, so later calls need the same tree.
 */
#include "platform/version/version_block.h"

#include <algorithm>

#include "platform/code_page_1252.h"
#include "platform/resources/byte_reader.h"

namespace {

constexpr uint16_t BinaryType = 0;
constexpr uint16_t TextType = 1;
constexpr size_t Alignment = 4;

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t Aligned(size_t offset) { return (offset + Alignment - 1) / Alignment * Alignment; }

}  // namespace

bool VersionBlock::KeyMatches(std::string_view name) const {
  // Both ends of both ranges are given, so a key that is only a prefix of the other does not
  // match.
  return std::equal(Key.begin(), Key.end(), name.begin(), name.end(),
                    [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

std::optional<VersionBlock> ReadVersionBlock(VersionTree tree, size_t offset, size_t end) {
  end = std::min(end, tree.size());
  ByteReader header(tree.first(end), offset);
  const size_t length = header.U16();
  const size_t valueLength = header.U16();
  const uint16_t type = header.U16();
  if (!header.Ok() || length > end - offset || (type != BinaryType && type != TextType))
    return std::nullopt;

  VersionBlock block;
  block.Offset = offset;
  block.End = offset + length;
  block.IsText = type == TextType;
  // From here the reader stops at the block's own end, so a key or value cannot run on into a
  // sibling.
  ByteReader body(tree.first(block.End), header.Offset());
  block.Key = Utf16ToCp1252(body.Utf16z());
  if (!body.Ok()) return std::nullopt;

  // For the root, header and key take 6 + 32 = 38 bytes, so the value starts at 40; a 52-byte
  // value then puts the children at 92.
  body.AlignTo(Alignment);
  block.ValueOffset = body.Offset();
  block.ValueBytes = block.IsText ? 2 * valueLength : valueLength;
  body.Skip(block.ValueBytes);
  if (!body.Ok()) return std::nullopt;
  block.ChildrenOffset = Aligned(body.Offset());
  return block;
}

std::optional<VersionBlock> ReadRootVersionBlock(VersionTree tree) {
  std::optional<VersionBlock> root = ReadVersionBlock(tree, 0, tree.size());
  if (!root || root->Key != "VS_VERSION_INFO") return std::nullopt;
  return root;
}

std::optional<std::vector<VersionBlock>> ReadChildBlocks(VersionTree tree,
                                                         const VersionBlock& parent) {
  std::vector<VersionBlock> children;
  // Every block holds at least its header and its key's terminator, so each
  // step moves on. Fewer bytes than the alignment after the value or the
  // last child are padding, not a block.
  for (size_t offset = parent.ChildrenOffset; offset + Alignment <= parent.End;) {
    std::optional<VersionBlock> child = ReadVersionBlock(tree, offset, parent.End);
    // One malformed child fails the whole list, so callers never see part of a level.
    if (!child) return std::nullopt;
    offset = Aligned(child->End);
    children.push_back(std::move(*child));
  }
  return children;
}
