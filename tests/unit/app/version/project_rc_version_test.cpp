/*
 * Checks which texts ProjectRCVersion finds in version resources that are intact, cut short, oddly
 * typed or too large. InMemoryVersionFile answers the platform's version calls from a byte vector,
 * usually one made by BuildVersionTree. ReadFrom runs a reader over it, and Read gathers the four
 * answers in a Texts, with "-" for a miss. The last test leaves the substitute out and reads the
 * running executable.
 */
#include "app/version/project_rc_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/version/version_buffer.h"
#include "platform/version/version_info.h"
#include "tests/support/version_tree_builder.h"

namespace {

// The program's own file, replaced by a version resource held in memory.
class InMemoryVersionFile : public VersionOperations {
 public:
  explicit InMemoryVersionFile(std::vector<uint8_t> resource) : Resource(std::move(resource)) {}

  // Copies at most size - 1 characters and a terminator, and returns size itself when the path was
  // cut. With size 10 the 18-character default path yields 9 characters and the answer 10; size
  // must be at least 1.
  int GetModuleFileName(HINSTANCE, char* buffer, int size) override {
    const int length = std::min(static_cast<int>(Path.size()), size - 1);
    Path.copy(buffer, static_cast<size_t>(length));
    buffer[length] = '\0';
    return length < static_cast<int>(Path.size()) ? size : length;
  }
  DWORD GetFileVersionInfoSize(const char* path, DWORD* handle) override {
    // Fails the test if the reader asks about a path other than the full one, a cut path included.
    EXPECT_EQ(path, Path);
    *handle = 0;
    return ReportedSize != 0 ? ReportedSize : VersionBufferSize(Resource);
  }
  BOOL GetFileVersionInfo(const char*, DWORD, DWORD size, void* buffer) override {
    // Counted so that a test can show that a reader gave up before fetching the data.
    ++FileVersionInfoCalls;
    return WriteVersionBuffer(Resource, std::span(static_cast<uint8_t*>(buffer), size));
  }

  std::vector<uint8_t> Resource;
  std::string Path = "/opt/zorvex/zorvex";
  DWORD ReportedSize = 0;  // 0: the resource's own
  int FileVersionInfoCalls = 0;
};

struct Texts {
  std::string ProductName, ProductVersion, LegalCopyright, SpecialBuild;
};

// "-" for a query that finds nothing, which must leave its text alone.
Texts Read(const ProjectRCVersion& version) {
  using Query = bool (ProjectRCVersion::*)(const char*&) const;
  auto read = [&](Query query) {
    const char* text = "unchanged";
    // Copies the text at once, so the result does not depend on the reader's lifetime; ReadFrom
    // passes a temporary one.
    if ((version.*query)(text)) return std::string(text);
    EXPECT_STREQ(text, "unchanged");
    return std::string("-");
  };
  return {read(&ProjectRCVersion::GetProductName), read(&ProjectRCVersion::GetProductVersion),
          read(&ProjectRCVersion::GetLegalCopyright), read(&ProjectRCVersion::GetSpecialBuild)};
}

Texts ReadFrom(InMemoryVersionFile& file) { return Read(ProjectRCVersion(nullptr, file)); }

void ExpectNoVersionData(const Texts& texts, const std::string& why) {
  EXPECT_EQ(texts.ProductName, "-") << why;
  EXPECT_EQ(texts.ProductVersion, "-") << why;
  EXPECT_EQ(texts.LegalCopyright, "-") << why;
  EXPECT_EQ(texts.SpecialBuild, "-") << why;
}

}  // namespace

TEST(ProjectRcVersionTest, ReadsTheProgramsVersionResource) {
  InMemoryVersionFile file(BuildVersionTree(ProgramVersionBlock()));
  const Texts texts = ReadFrom(file);
  EXPECT_EQ(texts.ProductName, "zorvex");
  EXPECT_EQ(texts.ProductVersion, "1.0");
  // Stored as UTF-16 and read back as Windows-1252: the euro sign goes in as U+20AC and comes out
  // as the single byte 0x80.
  EXPECT_EQ(texts.LegalCopyright, ProgramCopyrightCp1252);
  EXPECT_EQ(texts.SpecialBuild, "-");
}

TEST(ProjectRcVersionTest, FindsASpecialBuildNote) {
  InMemoryVersionFile file(BuildVersionTree(
      ProgramVersionBlock({0x04E4, 0x0409}, {TextValue("SpecialBuild", u"Beta 2")})));
  EXPECT_EQ(ReadFrom(file).SpecialBuild, "Beta 2");
}

// A text ends at its value's length whatever the value's type says.
TEST(ProjectRcVersionTest, BinaryValueReadsAsTextOnlyUpToItsOwnTerminator) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string expected;
  };
  // Eight bytes without a zero give no text, while a ninth zero byte makes them "ABCDEFGH". A zero
  // in the middle ends the text there, so the bytes after it are dropped.
  const std::vector<Case> cases = {
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "-"},
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0}, "ABCDEFGH"},
      {{'A', 'B', 0, 'C', 'D'}, "AB"},
      {{'A'}, "-"},
  };
  for (const Case& k : cases) {
    InMemoryVersionFile file(BuildVersionTree(
        ProgramVersionBlock({0x04E4, 0x0409}, {BinaryValue("SpecialBuild", k.bytes)})));
    EXPECT_EQ(ReadFrom(file).SpecialBuild, k.expected) << k.expected;
  }
}

// The block's name is formed from the second word followed by the first: 04E4, 0409 leads to
// "040904E4", which the tree has. Swapped, the words lead to "04e40409", which it lacks, so even
// the product name is missed.
TEST(ProjectRcVersionTest, TranslationStoredLanguageFirstFindsNoText) {
  InMemoryVersionFile file(BuildVersionTree(ProgramVersionBlock({0x0409, 0x04E4})));
  ExpectNoVersionData(ReadFrom(file), "block 04e40409");
}

TEST(ProjectRcVersionTest, NoUsableVersionResourceMeansNoVersionData) {
  struct Case {
    std::string why;
    std::vector<uint8_t> resource;
  };
  // No words leave out VarFileInfo altogether; a single word gives 2 bytes where a translation
  // entry takes 4.
  std::vector<Case> cases = {
      {"no translation", BuildVersionTree(ProgramVersionBlock({}))},
      {"translation shorter than one entry", BuildVersionTree(ProgramVersionBlock({0x04E4}))},
      {"no resource", {}},
  };
  const std::vector<uint8_t> intact = BuildVersionTree(ProgramVersionBlock());
  // Adds each proper prefix of a good tree, from 0 bytes up to one byte short; the full length is
  // left out because it reads normally.
  for (size_t cut = 0; cut < intact.size(); ++cut)
    cases.push_back(
        {"cut at " + std::to_string(cut),
         std::vector<uint8_t>(intact.begin(), intact.begin() + static_cast<long>(cut))});

  for (const Case& k : cases) {
    InMemoryVersionFile file(k.resource);
    ExpectNoVersionData(ReadFrom(file), k.why);
  }
}

// The reader takes every tree the platform takes: a 51 KB one needs a buffer
// beyond 16 bits, and no tree needs more than the platform's bound.
TEST(ProjectRcVersionTest, SizesBeyondAnyVersionBlockAndCutPathsAreNotRead) {
  // Each comment's value takes 2002 bytes with its terminator, so 25 of them come to 50,050 before
  // headers and keys.
  std::vector<TestVersionBlock> comments(25, TextValue("Comments", std::u16string(1000, u'c')));
  InMemoryVersionFile large(BuildVersionTree(ProgramVersionBlock({0x04E4, 0x0409}, comments)));
  ASSERT_GT(large.Resource.size(), 50'000u);
  EXPECT_EQ(ReadFrom(large).ProductName, "zorvex");

  InMemoryVersionFile beyond(BuildVersionTree(ProgramVersionBlock()));
  // One byte above the bound; the call count of 0 below shows that the size is refused before any
  // data is fetched.
  beyond.ReportedSize = MaxFileVersionInfoSize + 1;
  ExpectNoVersionData(ReadFrom(beyond), "size above any version block's");
  EXPECT_EQ(beyond.FileVersionInfoCalls, 0);

  InMemoryVersionFile deep(BuildVersionTree(ProgramVersionBlock()));
  // The path is 308 characters long, and the reader must reject it from GetModuleFileName's
  // answer.
  deep.Path = "/" + std::string(300, 'd') + "/zorvex";
  ExpectNoVersionData(ReadFrom(deep), "path longer than the buffer");
}

TEST(ProjectRcVersionTest, ReadsTheVersionResourceOfItsOwnExecutable) {
  const Texts texts = Read(ProjectRCVersion(nullptr));
  EXPECT_EQ(texts.ProductName, "zorvex");
  EXPECT_EQ(texts.ProductVersion, "1.0");
  EXPECT_NE(texts.LegalCopyright, "-");
  EXPECT_EQ(texts.SpecialBuild, "-");
}
