/*
 * Builds version resources in memory, turns them into query buffers with VersionBufferSize and
 * WriteVersionBuffer, and reads them back through VerQueryValue. The order matters: the size call
 * decides the allocation, the write fills it, and a query on an unfilled buffer fails.
 * FilledBuffer and QueryText carry that path for well-formed trees, while the damage test calls
 * the two functions directly and expects a size of 0 and a refused write. The last test takes the
 * file-based calls instead, with paths that hold no version resource.
 */
#include "platform/version/version_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/version/version_buffer.h"
#include "tests/support/version_tree_builder.h"

namespace {

// A buffer exactly as large as the resource needs, so that a read beyond it
// is a read beyond the allocation; empty when the resource has no version.
std::vector<uint8_t> FilledBuffer(const std::vector<uint8_t>& resource) {
  std::vector<uint8_t> buffer(VersionBufferSize(resource));
  if (!buffer.empty()) {
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and don't
    // compile in a function that returns one.
    EXPECT_TRUE(WriteVersionBuffer(resource, buffer));
  }
  return buffer;
}

std::string QueryText(const std::vector<uint8_t>& buffer, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValue(buffer.data(), path, &value, &length)) return "<none>";
  const char* text = static_cast<const char*>(value);
  EXPECT_GE(text, reinterpret_cast<const char*>(buffer.data()));
  EXPECT_LE(text + length, reinterpret_cast<const char*>(buffer.data() + buffer.size()));
  EXPECT_EQ(length, std::strlen(text) + 1);
  return text;
}

}  // namespace

TEST(VersionInfoTest, FindsTextsTranslationAndFixedInfoWithKeysInAnyCase) {
  const std::vector<uint8_t> buffer = FilledBuffer(BuildVersionTree(ProgramVersionBlock()));
  ASSERT_FALSE(buffer.empty());

  struct Case {
    const char* path;
    std::string expected;
  };
  // A missing leading backslash or a doubled one makes no difference. The misses show that the
  // halves of the table name can't be swapped (04e40409) and that a key must match whole:
  // ProductNam doesn't find ProductName.
  for (const Case& k : {
           Case{"\\StringFileInfo\\040904E4\\ProductName", "zorvex"},
           Case{"\\StringFileInfo\\040904e4\\ProductVersion", "1.0"},
           Case{"\\stringfileinfo\\040904E4\\PRODUCTNAME", "zorvex"},
           Case{"StringFileInfo\\\\040904e4\\OriginalFilename", "zorvex.EXE"},
           Case{"\\StringFileInfo\\040904E4\\LegalCopyright", std::string(ProgramCopyrightCp1252)},
           Case{"\\StringFileInfo\\04e40409\\ProductName", "<none>"},
           Case{"\\StringFileInfo\\040904E4\\SpecialBuild", "<none>"},
           Case{"\\StringFileInfo\\040904E4\\ProductNam", "<none>"},
       }) {
    EXPECT_EQ(QueryText(buffer, k.path), k.expected) << k.path;
  }

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(buffer.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  // These are the little-endian words 0x04E4 and 0x0409, the reverse of their order in the table
  // name 040904E4.
  EXPECT_EQ(std::memcmp(value, "\xE4\x04\x09\x04", 4), 0);
  // A lone backslash asks for the root's own value, the 52 bytes of a VS_FIXEDFILEINFO, which
  // starts with the signature 0xFEEF04BD in little-endian order.
  ASSERT_TRUE(VerQueryValue(buffer.data(), "\\", &value, &length));
  ASSERT_EQ(length, 52u);
  EXPECT_EQ(std::memcmp(value, "\xBD\x04\xEF\xFE", 4), 0);
}

TEST(VersionInfoTest, TextsBeyondCodePage1252BecomeQuestionMarks) {
  const std::vector<uint8_t> buffer = FilledBuffer(BuildVersionTree(
      ProgramVersionBlock({0x04E4, 0x0409}, {TextValue("SpecialBuild", u"\u4E2D\U0001F600.")})));
  // The second character is a surrogate pair in UTF-16, yet it gives one question mark: four code
  // units become three bytes of text.
  EXPECT_EQ(QueryText(buffer, "\\StringFileInfo\\040904E4\\SpecialBuild"), "??.");
}

TEST(VersionInfoTest, BufferTooSmallOrNotFilledIsRefused) {
  const std::vector<uint8_t> resource = BuildVersionTree(ProgramVersionBlock());
  std::vector<uint8_t> buffer(VersionBufferSize(resource));
  EXPECT_FALSE(WriteVersionBuffer(resource, std::span(buffer).first(buffer.size() - 1)));

  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValue(buffer.data(), "\\", &value, &length)) << "never filled";
  ASSERT_TRUE(WriteVersionBuffer(resource, buffer));
  // VerQueryValue gets a pointer and no length, so it depends on what the buffer records about
  // itself; one flipped bit there is enough for a refusal.
  buffer[4] ^= 1;  // its recorded size
  EXPECT_FALSE(VerQueryValue(buffer.data(), "\\", &value, &length));
}

// A block may end in fewer padding bytes than the alignment, after its
// value or its last child.
TEST(VersionInfoTest, PaddingAfterAValueIsPassedOver) {
  TestVersionBlock padded = TextValue("Comments", u"abc");
  padded.Value.push_back(' ');
  const std::vector<uint8_t> tree =
      BuildVersionTree(ProgramVersionBlock({0x04E4, 0x0409}, {padded}));
  const std::vector<uint8_t> buffer = FilledBuffer(tree);
  ASSERT_FALSE(buffer.empty());
  EXPECT_EQ(QueryText(buffer, "\\StringFileInfo\\040904E4\\Comments"), "abc");
  // A sibling in the same table must still be found, so the padding may not end or shift the walk
  // over the other strings.
  EXPECT_EQ(QueryText(buffer, "\\StringFileInfo\\040904E4\\ProductName"), "zorvex");
}

// Each damage leaves the resource without a readable version tree.
TEST(VersionInfoTest, DamagedTreesHaveNoVersionInfo) {
  const std::vector<uint8_t> intact = BuildVersionTree(ProgramVersionBlock());
  // Offsets of two string blocks, used to patch single header words: the block's length at +0, its
  // value length at +2, its type at +4, and the key from +6.
  const size_t name = BlockOffset(intact, "ProductName");
  const size_t lastString = BlockOffset(intact, "ProductVersion");
  struct Case {
    const char* damage;
    std::vector<uint8_t> tree;
  };
  std::vector<Case> cases;
  // Changes a fresh copy of the intact tree, so each case carries just one kind of damage.
  auto damaged = [&](const char* what, auto change) {
    std::vector<uint8_t> tree = intact;
    change(tree);
    cases.push_back({what, std::move(tree)});
  };
  damaged("outer block longer than the resource",
          [](auto& t) { PutWord(t, 0, static_cast<uint16_t>(t.size() + 4)); });
  damaged("last string runs past its table", [&](auto& t) {
    PutWord(t, lastString, static_cast<uint16_t>(WordAt(t, lastString) + 4));
  });
  damaged("zero length", [&](auto& t) { PutWord(t, name, 0); });
  damaged("length of the header alone", [&](auto& t) { PutWord(t, name, 6); });
  damaged("value longer than its block",
          [&](auto& t) { PutWord(t, name + 2, static_cast<uint16_t>(WordAt(t, name + 2) + 1)); });
  damaged("key without terminator", [&](auto& t) {
    // Fills from the key to the block's end, value included, so that no zero unit is left inside
    // the block to end the key.
    std::fill(t.begin() + static_cast<long>(name + 6),
              t.begin() + static_cast<long>(name + WordAt(t, name)), 0x41);
  });
  damaged("unknown value type", [&](auto& t) { PutWord(t, name + 4, 2); });
  damaged("not a version tree", [](auto& t) { t[6] = 'W'; });

  TestVersionBlock deep = BinaryValue("leaf", {1, 2, 3, 4});
  for (int depth = 0; depth < 200; ++depth) deep = Branch("nest", {deep});
  // The outermost block gets the proper root key; otherwise the tree would be refused for its name
  // and the depth would go untested.
  deep.Key = "VS_VERSION_INFO";
  cases.push_back({"deep nesting", BuildVersionTree(deep)});

  for (const Case& k : cases) {
    EXPECT_EQ(VersionBufferSize(k.tree), 0u) << k.damage;
    // Large enough for the intact tree, so a copy damaged in place isn't refused for lack of room.
    std::vector<uint8_t> buffer(VersionBufferSize(intact));
    EXPECT_FALSE(WriteVersionBuffer(k.tree, buffer)) << k.damage;
  }
}

TEST(VersionInfoTest, FilesWithoutVersionResourceGiveNone) {
  const std::filesystem::path random =
      std::filesystem::temp_directory_path() / ("version_info_test_" + std::to_string(::getpid()));
  {
    std::ofstream out(random, std::ios::binary);
    // The fixed seed gives the same bytes on each run, and the inner scope closes the file before
    // it is read.
    std::mt19937 generator(7);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(generator()));
  }
  std::vector<std::string> paths = {random.string(), random.string() + ".missing", ""};
  for (const char* system : {"/bin/true", "/usr/bin/true"})
    if (std::filesystem::exists(system)) paths.push_back(system);

  for (const std::string& path : paths) {
    // A value other than 0, so that the check below proves the call resets the handle even when it
    // finds nothing.
    DWORD handle = 99;
    EXPECT_EQ(GetFileVersionInfoSize(path.c_str(), &handle), 0u) << path;
    EXPECT_EQ(handle, 0u);
    std::vector<uint8_t> buffer(4096);
    EXPECT_FALSE(
        GetFileVersionInfo(path.c_str(), 0, static_cast<DWORD>(buffer.size()), buffer.data()))
        << path;
  }
  std::filesystem::remove(random);
}
