/*
 * Turns a version resource into one self-describing buffer and opens such a buffer again for
 * queries. Sizing and writing both walk the whole tree first and use the same size formula, so
 * they accept the same resources and agree on the space needed. The writer then walks the tree a
 * second time to place the converted texts. Writer and reader share one rule, that a text sits at
 * half its value's tree offset, so no table of positions is stored.
 */
#include "platform/version/version_buffer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "platform/code_page_1252.h"
#include "platform/resources/byte_reader.h"
#include "platform/version/version_info.h"

namespace {

constexpr uint32_t Signature = 0x31524556;  // "VER1"
constexpr size_t HeaderBytes = 12;
// A tree is one block, whose length is a WORD.
constexpr size_t MaxTreeBytes = 0xFFFF;

using BlockVisitor = std::function<void(const VersionBlock&)>;

// Rounding down loses nothing: a text needs a byte for each whole 16-bit unit, and the added byte
// holds the terminator of a value that ends at the tree's last byte.
constexpr size_t TextAreaBytes(size_t treeBytes) { return treeBytes / 2 + 1; }

constexpr size_t BufferBytes(size_t treeBytes) {
  return HeaderBytes + treeBytes + TextAreaBytes(treeBytes);
}
// 12 + 65535 + 32768 = 98315, which is 0x1800B. A change to the layout has to change the public
// constant too, or the build stops here.
static_assert(BufferBytes(MaxTreeBytes) == MaxFileVersionInfoSize);

// The block and every block below it, parents first. False when one is
// malformed or nested too deep; a block is visited only once its children
// have been read.
bool VisitBlocks(VersionTree tree, const VersionBlock& block, int depth,
                 const BlockVisitor& visit) {
  // The root counts as depth 0, so blocks down to depth 16 pass and one at 17 fails the walk.
  if (depth > MaxVersionTreeDepth) return false;
  const std::optional<std::vector<VersionBlock>> children = ReadChildBlocks(tree, block);
  if (!children) return false;
  visit(block);
  return std::all_of(children->begin(), children->end(), [&](const VersionBlock& child) {
    return VisitBlocks(tree, child, depth + 1, visit);
  });
}

bool VisitTree(VersionTree tree, const BlockVisitor& visit) {
  const std::optional<VersionBlock> root = ReadRootVersionBlock(tree);
  return root && VisitBlocks(tree, *root, 0, visit);
}

// A resource may run on past its tree, with padding.
std::optional<VersionTree> WellFormedTree(std::span<const uint8_t> resource) {
  const std::optional<VersionBlock> root = ReadRootVersionBlock(resource);
  if (!root) return std::nullopt;
  // Cutting at the root's end drops trailing padding and keeps the tree within MaxTreeBytes, since
  // the root's length is a WORD.
  const VersionTree tree = resource.first(root->End);
  if (!VisitTree(tree, [](const VersionBlock&) {})) return std::nullopt;
  return tree;
}

std::u16string TextValue(VersionTree tree, const VersionBlock& block) {
  ByteReader reader(tree, block.ValueOffset);
  std::u16string text;
  // The value's length bounds the loop, so a text stored without a terminator is still taken
  // whole; one with a terminator ends there, even if more units follow.
  for (size_t i = 0; i < block.ValueBytes / 2; ++i) {
    const char16_t unit = reader.U16();
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

// The copy fits with its terminator: a value ends inside the tree and loses
// at least half its bytes on the way to one byte per code unit.
void WriteText(VersionTree tree, const VersionBlock& block, std::span<uint8_t> textArea) {
  const std::string text = Utf16ToCp1252(TextValue(tree, block));
  // A value at tree offset 40 with text "1.0" takes bytes 20 to 23 of the text area, the last
  // being its zero. Value offsets are multiples of 4, so the halving is exact.
  const std::span<uint8_t> slot = textArea.subspan(block.ValueOffset / 2, text.size() + 1);
  std::copy(text.begin(), text.end(), slot.begin());
  slot.back() = 0;
}

void WriteDword(std::span<uint8_t> bytes, size_t offset, size_t value) {
  // The lowest byte goes first whatever the machine's own byte order: 0x1800B is stored as 0B 80
  // 01 00.
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

const char* VersionBuffer::TextOf(const VersionBlock& block) const {
  const size_t start = block.ValueOffset / 2;
  if (!block.IsText || start >= Text.size()) return nullptr;
  // The search stops at the end of the text area, so a caller may run strlen on the pointer
  // returned here.
  const bool terminated = std::memchr(Text.data() + start, 0, Text.size() - start) != nullptr;
  return terminated ? Text.data() + start : nullptr;
}

DWORD VersionBufferSize(std::span<const uint8_t> resource) {
  const std::optional<VersionTree> tree = WellFormedTree(resource);
  return tree ? static_cast<DWORD>(BufferBytes(tree->size())) : 0;
}

bool WriteVersionBuffer(std::span<const uint8_t> resource, std::span<uint8_t> buffer) {
  const std::optional<VersionTree> tree = WellFormedTree(resource);
  // Nothing is written before this test, so a false result leaves the buffer as it was.
  if (!tree || buffer.size() < BufferBytes(tree->size())) return false;
  WriteDword(buffer, 0, Signature);
  WriteDword(buffer, 4, BufferBytes(tree->size()));
  WriteDword(buffer, 8, tree->size());
  std::copy(tree->begin(), tree->end(), buffer.begin() + HeaderBytes);
  const std::span<uint8_t> textArea =
      buffer.subspan(HeaderBytes + tree->size(), TextAreaBytes(tree->size()));
  std::fill(textArea.begin(), textArea.end(), 0);  // no stale bytes between the copies
  // The result can be ignored: the same tree has just passed the same walk in WellFormedTree.
  VisitTree(*tree, [&](const VersionBlock& block) {
    if (block.IsText) WriteText(*tree, block, textArea);
  });
  return true;
}

std::optional<VersionBuffer> ReadVersionBuffer(const void* buffer) {
  if (buffer == nullptr) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // The pointer comes without a length, so at least HeaderBytes must be readable behind it before
  // the header can be judged.
  ByteReader header(std::span<const uint8_t>(bytes, HeaderBytes));
  const uint32_t signature = header.U32();
  const size_t size = header.U32();
  const size_t treeBytes = header.U32();
  // The stored size must equal the one computed from the tree's size, which ties the two fields
  // together. The limit on treeBytes keeps that sum small.
  if (signature != Signature || treeBytes > MaxTreeBytes || size != BufferBytes(treeBytes))
    return std::nullopt;
  VersionBuffer view;
  view.Tree = VersionTree(bytes + HeaderBytes, treeBytes);
  view.Text = std::span<const char>(reinterpret_cast<const char*>(bytes + HeaderBytes + treeBytes),
                                    TextAreaBytes(treeBytes));
  return view;
}
