#pragma once
// The buffer GetFileVersionInfo fills and VerQueryValue reads. It carries its
// own extent, so that no query reads outside it:
//   offset 0    DWORD  signature
//   offset 4    DWORD  size of the whole buffer in use
//   offset 8    DWORD  size of the version tree
//   offset 12   the version tree, byte for byte as the file holds it
//   then        the text area: every text value of the tree in code page
//               1252, zero-terminated, at half the offset its UTF-16
//               original has in the tree. A code unit becomes at most one
//               byte, so the copies never overlap and all of them fit in
//               half the tree's size plus one terminator.
// All DWORDs are little-endian.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/version/version_block.h"
#include "platform/win_types.h"

struct VersionBuffer {
  VersionTree Tree;
  std::span<const char> Text;

  // The code page 1252 copy of a text block's value; null when the text area
  // holds no terminated text there.
  const char* TextOf(const VersionBlock& block) const;
};

// The bytes a buffer needs for this resource; 0 when the resource does not
// hold a whole, well-formed version tree.
DWORD VersionBufferSize(std::span<const uint8_t> resource);
// False when the resource is not a well-formed version tree or the buffer is
// smaller than VersionBufferSize.
bool WriteVersionBuffer(std::span<const uint8_t> resource, std::span<uint8_t> buffer);
// The parts of a buffer that WriteVersionBuffer filled; nothing when its
// header does not describe one.
std::optional<VersionBuffer> ReadVersionBuffer(const void* buffer);
