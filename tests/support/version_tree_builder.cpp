/*
 * Turns a tree of TestVersionBlock values into one flat byte vector, depth first. BuildVersionTree
 * hands the root to AppendBlock, which writes a header, the key, the value and then the children
 * by calling itself. The lengths are known only once the children are out, so the header is
 * reserved first and filled in last through PutWord. BlockOffset, WordAt and PutWord then work on
 * the finished bytes by offset.
 */
#include "tests/support/version_tree_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Three 16-bit words: the block's length at offset 0, its value's length at 2 and the text flag at
// 4.
constexpr size_t HeaderBytes = 6;

void AppendWord(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word));
  out.push_back(static_cast<uint8_t>(word >> 8));
}

// Low word first, so the whole value is little-endian: 0xFEEF04BD is stored as BD 04 EF FE.
void AppendDwords(std::vector<uint8_t>& out, std::initializer_list<uint32_t> dwords) {
  for (uint32_t d : dwords) {
    AppendWord(out, static_cast<uint16_t>(d));
    AppendWord(out, static_cast<uint16_t>(d >> 16));
  }
}

void PadTo32Bits(std::vector<uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

std::vector<uint8_t> KeyBytes(std::string_view key) {
  std::vector<uint8_t> bytes;
  // Going through uint8_t keeps a char above 0x7F from being sign-extended into the high byte.
  for (char c : key) AppendWord(bytes, static_cast<uint8_t>(c));
  AppendWord(bytes, 0);
  return bytes;
}

void AppendBlock(std::vector<uint8_t>& out, const TestVersionBlock& block) {
  // Padding ahead of start counts in the parent's length but not in this block's own.
  PadTo32Bits(out);
  const size_t start = out.size();
  out.resize(start + HeaderBytes);
  const std::vector<uint8_t> key = KeyBytes(block.Key);
  out.insert(out.end(), key.begin(), key.end());
  PadTo32Bits(out);
  out.insert(out.end(), block.Value.begin(), block.Value.end());
  for (const TestVersionBlock& child : block.Children) AppendBlock(out, child);
  PutWord(out, start, static_cast<uint16_t>(out.size() - start));
  // Text is counted in 16-bit units with its terminator: "1.0" takes 8 bytes and gives 4. Binary
  // values are counted in bytes.
  PutWord(out, start + 2,
          static_cast<uint16_t>(block.IsText ? block.Value.size() / 2 : block.Value.size()));
  PutWord(out, start + 4, block.IsText ? 1 : 0);
}

}  // namespace

TestVersionBlock TextValue(std::string key, std::u16string_view text) {
  TestVersionBlock block{std::move(key), true, {}, {}};
  for (char16_t unit : text) AppendWord(block.Value, unit);
  AppendWord(block.Value, 0);
  return block;
}

TestVersionBlock BinaryValue(std::string key, std::vector<uint8_t> bytes) {
  return {std::move(key), false, std::move(bytes), {}};
}

TestVersionBlock Branch(std::string key, std::vector<TestVersionBlock> children) {
  return {std::move(key), true, {}, std::move(children)};
}

TestVersionBlock ProgramVersionBlock(const std::vector<uint16_t>& translationWords,
                                     std::vector<TestVersionBlock> extraStrings) {
  std::vector<TestVersionBlock> strings = {
      TextValue("CompanyName", u"Vantrel Software"),
      TextValue("FileDescription", u"zorvex for Windows"),
      TextValue("FileVersion", u"1.0"),
      TextValue("InternalName", u"zorvex"),
      TextValue("LegalCopyright", ProgramCopyright),
      TextValue("LegalTrademarks", u"Windows is a trademark of its owner"),
      TextValue("OriginalFilename", u"zorvex.EXE"),
      TextValue("ProductName", u"zorvex"),
      TextValue("ProductVersion", u"1.0"),
  };
  strings.insert(strings.end(), extraStrings.begin(), extraStrings.end());

  TestVersionBlock root =
      Branch("VS_VERSION_INFO", {Branch("StringFileInfo", {Branch("040904E4", strings)})});
  // Branch marks its block as text; the fixed information is binary, so its 13 dwords must be
  // counted as 52 bytes.
  root.IsText = false;
  AppendDwords(root.Value,
               {0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0, 0x3F, 0, 1, 1, 0, 0, 0});
  if (!translationWords.empty()) {
    std::vector<uint8_t> table;
    for (uint16_t word : translationWords) AppendWord(table, word);
    root.Children.push_back(Branch("VarFileInfo", {BinaryValue("Translation", table)}));
  }
  return root;
}

std::vector<uint8_t> BuildVersionTree(const TestVersionBlock& root) {
  std::vector<uint8_t> tree;
  AppendBlock(tree, root);
  return tree;
}

// The pattern ends in the key's terminator, so a longer key that merely begins with the wanted one
// does not match. The header lies directly before the key, hence the step back.
size_t BlockOffset(const std::vector<uint8_t>& tree, std::string_view key) {
  const std::vector<uint8_t> pattern = KeyBytes(key);
  const auto found = std::search(tree.begin(), tree.end(), pattern.begin(), pattern.end());
  if (found == tree.end()) throw std::invalid_argument("no block keyed " + std::string(key));
  return static_cast<size_t>(found - tree.begin()) - HeaderBytes;
}

void PutWord(std::vector<uint8_t>& tree, size_t offset, uint16_t value) {
  tree.at(offset) = static_cast<uint8_t>(value);
  tree.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

uint16_t WordAt(const std::vector<uint8_t>& tree, size_t offset) {
  return static_cast<uint16_t>(tree.at(offset) | tree.at(offset + 1) << 8);
}
