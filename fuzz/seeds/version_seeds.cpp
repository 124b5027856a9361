// Version information: query paths on the program's own version resource,
// and trees with lengths of zero, past their end or wrapped at 16 bits, keys
// without terminator, values past their block, deep nesting, and the
// translation stored the wrong way round.

#include "fuzz/seeds/seed_set.h"
#include "platform/resources/resource_file.h"
#include "tests/support/version_tree_builder.h"

namespace {

// The middle key is the translation in hexadecimal: language 0409, then code page 04e4.
const std::string ProductName = "\\StringFileInfo\\040904e4\\ProductName";

// The query, its terminator, the resource: the layout the target reads.
Bytes Query(const std::string& path, const Bytes& resource) {
  // The first zero byte separates path from resource, so a path must not contain one. An empty
  // path leaves just the zero in front of the resource.
  Bytes bytes(path.begin(), path.end());
  bytes.push_back(0);
  bytes.insert(bytes.end(), resource.begin(), resource.end());
  return bytes;
}

// Built from the inside out: each pass makes the block so far the only child of a new branch, and
// the outermost branch then gets the root's key. Depth 20 thus gives the root, 19 levels of
// StringFileInfo and the text at the bottom. Depth 0 would turn the text value itself into the
// root.
TestVersionBlock Nested(int depth) {
  TestVersionBlock block = TextValue("ProductName", u"deep");
  for (int i = 0; i < depth; ++i) block = Branch("StringFileInfo", {block});
  block.Key = "VS_VERSION_INFO";
  return block;
}

}  // namespace

void AddVersionSeeds(SeedSet& seeds, const ResourceFile& program) {
  const auto add = [&seeds](const std::string& name, const std::string& path,
                            const Bytes& resource) {
    seeds.Add("version_query", name, Query(path, resource));
  };
  const Bytes own = Original(program, RT_VERSION, uint16_t{1});
  add("program-product-name", ProductName, own);
  add("program-copyright", "\\StringFileInfo\\040904e4\\LegalCopyright", own);
  add("program-translation", "\\VarFileInfo\\Translation", own);
  add("program-root", "\\", own);
  add("program-block-in-capitals", "\\STRINGFILEINFO\\040904E4\\PRODUCTNAME", own);
  add("program-doubled-backslashes", "\\\\StringFileInfo\\\\040904e4\\\\ProductName\\", own);
  add("program-missing-key", "\\StringFileInfo\\040904e4\\SpecialBuild", own);
  add("program-block-as-value", "\\StringFileInfo\\040904e4", own);
  add("program-long-path", std::string(300, '\\') + std::string(300, 'x'), own);
  add("no-path", "", own);
  add("no-resource", ProductName, {});

  // The cases below damage a copy of this built tree, one word at a time, so each seed has a
  // single flaw.
  const Bytes tree = BuildVersionTree(ProgramVersionBlock());
  const auto withWord = [&tree](size_t offset, uint16_t value) {
    Bytes damaged = tree;
    PutWord(damaged, offset, value);
    return damaged;
  };
  // A block begins with three words, its length at 0, its value's length at 2 and its type at 4;
  // the key follows at 6. The root's block starts at offset 0 of the tree.
  add("root-length-zero", ProductName, withWord(0, 0));
  add("root-length-past-end", ProductName, withWord(0, static_cast<uint16_t>(tree.size() + 100)));
  // The type is 0 for binary and 1 for text, so 2 is neither.
  add("root-type-unknown", ProductName, withWord(4, 2));
  const size_t product = BlockOffset(tree, "ProductName");
  add("value-length-past-block", ProductName, withWord(product + 2, 0x7FFF));
  add("child-length-past-parent", ProductName, withWord(BlockOffset(tree, "CompanyName"), 0x7FFF));
  // The three words before the key already take 6 bytes, more than the 3 claimed here.
  add("child-length-below-header", ProductName, withWord(product, 3));
  // Keeps 36 bytes: 6 of header and 15 units of key. The root's length is then set to 36 as well,
  // so that only the key's missing terminator is wrong.
  Bytes unterminated = Prefix(tree, 6 + 2 * 15);  // the header and "VS_VERSION_INFO"
  PutWord(unterminated, 0, static_cast<uint16_t>(unterminated.size()));
  add("key-unterminated", ProductName, unterminated);

  // The other trees store the code page first and the language second; here they are swapped.
  add("translation-language-first", ProductName,
      BuildVersionTree(ProgramVersionBlock({0x0409, 0x04E4})));
  add("no-translation", ProductName, BuildVersionTree(ProgramVersionBlock({})));
  // A single word, half of the pair that makes up a translation.
  add("translation-short", "\\VarFileInfo\\Translation",
      BuildVersionTree(ProgramVersionBlock({0x04E4})));
  add("special-build", "\\StringFileInfo\\040904e4\\SpecialBuild",
      BuildVersionTree(
          ProgramVersionBlock({0x04E4, 0x0409}, {TextValue("SpecialBuild", u"private")})));
  // A text without any value bytes, not even a terminator.
  add("text-value-empty", ProductName,
      BuildVersionTree(
          ProgramVersionBlock({0x04E4, 0x0409}, {TestVersionBlock{"ProductName", true, {}, {}}})));
  // The value is "ab" in UTF-16 with no zero unit after it.
  add("text-value-unterminated", ProductName,
      BuildVersionTree(ProgramVersionBlock(
          {0x04E4, 0x0409}, {TestVersionBlock{"ProductName", true, {'a', 0, 'b', 0}, {}}})));
  add("binary-value-odd-at-end", "\\Odd",
      BuildVersionTree(
          TestVersionBlock{"VS_VERSION_INFO", false, {}, {BinaryValue("Odd", {1, 2, 3})}}));
  // The path names two levels and then the text, which lies much deeper in this tree.
  add("nested-20-deep", "\\StringFileInfo\\StringFileInfo\\ProductName",
      BuildVersionTree(Nested(20)));
  // The string's block outgrows its 16-bit length, which wraps.
  add("length-wrapped-at-16-bits", ProductName,
      BuildVersionTree(
          ProgramVersionBlock({0x04E4, 0x0409}, {TextValue("Long", std::u16string(33000, u'w'))})));
}
