/*
 * Runs the resource and version readers on given data and states, through FuzzExpect, what must
 * hold for their answers. A missing or refused result is acceptable and mostly ends a check early;
 * a result that is given must fit the data it came from. String blocks are read in two ways that
 * must agree, each icon of a group goes on to CheckImage, and a version resource is first turned
 * into a buffer, which the queries then search.
 */
#include "fuzz/support/reader_checks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "app/version/project_rc_version.h"
#include "fuzz/fuzz_check.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/string_table.h"
#include "platform/version/version_buffer.h"
#include "platform/version/version_info.h"
#include "platform/version/version_lookup.h"

namespace {

constexpr uint16_t StringsPerBlock = 16;
// At most 8 pixels of a 1-bit image per byte of data.
constexpr size_t MostPixelsPerByte = 8;

// A length of 0 stands for a missing string, for which LoadString must return 0 and still write a
// terminator.
void CheckLoadString(const ResourceFile& resources, uint16_t id, size_t copiedTextLength) {
  for (const int size : {1, 2, 8, 256}) {
    // Exactly as large as announced, so that the sanitizer sees any overrun.
    std::vector<char> buffer(static_cast<size_t>(size), 'x');
    const int copied = LoadString(resources, id, buffer.data(), size);
    // One byte is kept for the terminator. A text of 5 characters gives 0, 1, 5 and 5 for the
    // sizes 1, 2, 8 and 256.
    const size_t expected = std::min(copiedTextLength, static_cast<size_t>(size - 1));
    FuzzExpect(copied >= 0 && static_cast<size_t>(copied) == expected,
               "LoadString copied a wrong number of characters");
    FuzzExpect(buffer[static_cast<size_t>(copied)] == '\0', "LoadString left no terminator");
  }
  FuzzExpect(LoadString(resources, id, nullptr, 8) == 0, "LoadString wrote through null");
}

// A program that only wants to see its version reader work on these bytes.
class HeldVersion : public VersionOperations {
 public:
  explicit HeldVersion(FuzzInput resource) : Resource(resource) {}

  int GetModuleFileName(HINSTANCE, char* buffer, int size) override {
    constexpr std::string_view name = "zorvex";
    // The terminator needs room too: the name has 6 characters, so a size of 6 is refused and 7 is
    // enough.
    if (size <= static_cast<int>(name.size())) return 0;
    std::memcpy(buffer, name.data(), name.size() + 1);
    return static_cast<int>(name.size());
  }
  DWORD GetFileVersionInfoSize(const char*, DWORD* handle) override {
    *handle = 0;
    // The file name is ignored here and below, so whatever module is asked about, the answer comes
    // from the held bytes.
    return VersionBufferSize(Resource);
  }
  BOOL GetFileVersionInfo(const char*, DWORD, DWORD size, void* buffer) override {
    return WriteVersionBuffer(Resource, std::span(static_cast<uint8_t*>(buffer), size));
  }

 private:
  FuzzInput Resource;
};

void CheckVersionReader(FuzzInput resource) {
  HeldVersion held(resource);
  // A null instance will do, since HeldVersion does not look at it.
  const ProjectRCVersion reader(nullptr, held);
  using Query = bool (ProjectRCVersion::*)(const char*&) const;
  for (const Query query :
       {&ProjectRCVersion::GetProductName, &ProjectRCVersion::GetProductVersion,
        &ProjectRCVersion::GetLegalCopyright, &ProjectRCVersion::GetSpecialBuild}) {
    // Reset for each query, so a getter that returns true without setting the text is noticed.
    const char* text = nullptr;
    if ((reader.*query)(text))
      FuzzExpect(text != nullptr && std::strlen(text) < 0x10000, "a version text without its end");
  }
}

void CheckQuery(std::span<const uint8_t> buffer, const std::string& query) {
  void* value = nullptr;
  UINT length = 0;
  // Not finding the path is a valid answer for arbitrary bytes.
  if (!VerQueryValue(buffer.data(), query.c_str(), &value, &length)) return;
  // The length must be above zero before the text check below reads the byte at length - 1.
  FuzzExpect(length > 0 && LiesInside(value, length, buffer),
             "VerQueryValue answered outside its buffer");
  // VerQueryValue does not tell whether a value is text, so the block is looked up a second time
  // in the parsed tree. Both ways must agree that it exists.
  const std::optional<VersionBuffer> view = ReadVersionBuffer(buffer.data());
  const std::optional<VersionBlock> block =
      view ? FindVersionBlock(view->Tree, query) : std::nullopt;
  FuzzExpect(block.has_value(), "VerQueryValue found a block the tree does not have");
  if (!block->IsText) return;
  const char* text = static_cast<const char*>(value);
  // The length includes the terminator, so "ab" has length 3. Comparing with strlen also rules out
  // a zero inside the text.
  FuzzExpect(text[length - 1] == '\0' && std::strlen(text) == length - 1,
             "a version text whose length is not its own");
}

}  // namespace

bool LiesInside(const void* start, size_t length, std::span<const uint8_t> whole) {
  // Compared as integers, because ordering pointers into different objects has no specified
  // result.
  const auto first = reinterpret_cast<uintptr_t>(start);
  const auto begin = reinterpret_cast<uintptr_t>(whole.data());
  // Written with subtractions that cannot wrap, where start plus length could. With 100 bytes and
  // a start at 90, a length of 10 passes and 11 does not; a length of 0 passes even at the very
  // end.
  return first >= begin && first - begin <= whole.size() &&
         length <= whole.size() - (first - begin);
}

void CheckStringBlock(const ResourceFile& resources, uint16_t block) {
  const std::optional<std::span<const uint8_t>> data = resources.Find(RT_STRING, block);
  // Block numbers start at 1; block 0 would give ids that wrap round to the top of the range.
  if (!data || block == 0) return;
  for (uint16_t slot = 0; slot < StringsPerBlock; ++slot) {
    // Block 1 holds the ids 0 to 15, and slot 3 of block 2 is id 19.
    const auto id = static_cast<uint16_t>((block - 1) * StringsPerBlock + slot);
    const std::optional<std::string> text = LoadStringResource(resources, id);
    // An empty slot must count as missing, not as an empty text. Characters take two bytes each in
    // the block, so 40 bytes can never give more than 20.
    if (text)
      FuzzExpect(!text->empty() && 2 * text->size() <= data->size(),
                 "a string longer than its block");
    CheckLoadString(resources, id, text ? text->size() : 0);
  }
}

void CheckIconGroup(const ResourceFile& resources, const ResourceId& name) {
  const std::optional<std::vector<RgbaImage>> images = LoadIconGroup(resources, name);
  if (!images) return;
  // The directory is parsed again on its own to compare counts. There may be fewer images than
  // entries, but not more.
  const std::optional<std::vector<IconGroupEntry>> entries =
      ParseIconGroup(resources.Find(RT_GROUP_ICON, name).value_or(FuzzInput{}));
  FuzzExpect(entries && entries->size() >= images->size(),
             "an icon group with images it does not name");
  // An image does not say which entry it came from, so the largest data of any entry serves as the
  // bound for all of them.
  size_t largestData = 0;
  for (const IconGroupEntry& entry : *entries)
    largestData =
        std::max(largestData, resources.Find(RT_ICON, entry.IconId).value_or(FuzzInput{}).size());
  std::set<std::pair<int, int>> sizes;
  int64_t pixels = 0;
  for (const RgbaImage& image : *images) {
    CheckImage(image, largestData, true);
    FuzzExpect(image.Width <= MaxIconSide && image.Height <= MaxIconSide,
               "an icon larger than window systems show");
    // insert reports false for a pair already present, which would be a second image of that size.
    FuzzExpect(sizes.insert({image.Width, image.Height}).second, "two icons of one size");
    // Widened before multiplying, so the product is computed in 64 bits.
    pixels += int64_t{image.Width} * image.Height;
  }
  FuzzExpect(pixels <= MaxIconGroupPixels, "an icon group holding more than its bound");
}

void CheckImage(const std::optional<RgbaImage>& image, size_t dataBytes, bool maySeeThrough) {
  if (!image) return;
  const size_t pixels = static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height);
  FuzzExpect(image->Width > 0 && image->Height > 0, "an image without size");
  FuzzExpect(image->Width <= MaxImageSide && image->Height <= MaxImageSide,
             "an image larger than any window shows");
  FuzzExpect(image->Pixels.size() == pixels, "an image whose pixels do not match its size");
  // Even at one bit per pixel, a 32 by 32 image has 1024 pixels and needs 128 bytes.
  FuzzExpect(pixels <= MostPixelsPerByte * dataBytes, "more pixels than the data describes");
  const bool sound = std::all_of(image->Pixels.begin(), image->Pixels.end(), [&](Rgba p) {
    // The top byte is the alpha value. Apart from full opacity only the one exact transparent
    // value is allowed, and only if the caller permits it.
    return (p >> 24) == 0xFF || (maySeeThrough && p == TransparentPixel);
  });
  FuzzExpect(sound, "an image pixel half transparent");
}

void CheckVersionResource(FuzzInput resource, const std::string& query) {
  // Runs before the size is known, so the program's reader also meets resources that are refused
  // below.
  CheckVersionReader(resource);
  const DWORD size = VersionBufferSize(resource);
  if (size == 0) return;
  // The header, a tree of at most 64 KiB, and its text copies.
  constexpr DWORD MostBufferBytes = 12 + 0xFFFF + 0x8000;
  // The bound is 12 + 65535 + 32768 = 98315 bytes.
  FuzzExpect(size <= MostBufferBytes, "a version buffer larger than any tree needs");
  std::vector<uint8_t> buffer(size);
  // A buffer one byte short must be refused, not partly filled. This comes before the real call,
  // which then writes the contents that are queried.
  FuzzExpect(!WriteVersionBuffer(resource, std::span(buffer).first(size - 1)),
             "a version buffer filled though one byte short");
  FuzzExpect(WriteVersionBuffer(resource, buffer),
             "the version buffer of the reported size refused");
  // The fixed paths are asked as well, so that a well-formed resource is searched even when the
  // given query matches nothing in it.
  for (const std::string& path :
       {query, std::string("\\"), std::string("\\VarFileInfo\\Translation"),
        std::string("\\StringFileInfo\\040904e4\\ProductName")})
    CheckQuery(buffer, path);
}
