/*
 * Offers the three-step query for version data: ask for the size, fill a buffer of that size, then
 * look up values in it. The first two steps each read the executable's resource afresh and keep
 * nothing between them. Lookups work on the buffer alone and touch no file.
 */
#include "platform/version/version_info.h"

#include <cstring>
#include <vector>

#include "platform/version/version_buffer.h"
#include "platform/version/version_lookup.h"
#include "platform/version/version_resource_file.h"

DWORD GetFileVersionInfoSize(const char* path, DWORD* handle) {
  // Set before the path is looked at, so the handle is 0 on failure as well.
  if (handle != nullptr) *handle = 0;
  if (path == nullptr) return 0;
  const std::vector<uint8_t> resource = ReadVersionResource(path);
  return VersionBufferSize(resource);
}

BOOL GetFileVersionInfo(const char* path, DWORD /*handle*/, DWORD size, void* buffer) {
  if (path == nullptr || buffer == nullptr) return 0;
  const std::vector<uint8_t> resource = ReadVersionResource(path);
  return WriteVersionBuffer(resource, std::span<uint8_t>(static_cast<uint8_t*>(buffer), size));
}

BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length) {
  if (subBlock == nullptr || buffer == nullptr || length == nullptr) return 0;
  const std::optional<VersionBuffer> version = ReadVersionBuffer(block);
  if (!version) return 0;
  const std::optional<VersionBlock> found = FindVersionBlock(version->Tree, subBlock);
  // A block that only groups others has no value, so naming it fails like an unknown path. A
  // failed query leaves both outputs untouched.
  if (!found || found->ValueBytes == 0) return 0;

  // The caller's own buffer, handed back for the caller to use as it likes.
  if (found->IsText) {
    // Texts come from the converted area, binary values straight from the tree. The text "1.0"
    // reports length 4, with its terminator.
    const char* text = version->TextOf(*found);
    if (text == nullptr) return 0;
    *buffer = const_cast<char*>(text);
    *length = static_cast<UINT>(std::strlen(text) + 1);
  } else {
    *buffer = const_cast<uint8_t*>(version->Tree.data() + found->ValueOffset);
    *length = static_cast<UINT>(found->ValueBytes);
  }
  return 1;
}
