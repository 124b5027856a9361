#pragma once
// The program's compiled resources (.res), carried in the executable's own
// ELF section and so available both in memory and in the file on disk. The
// program's resource object defines it.

#include <cstdint>
#include <span>

std::span<const uint8_t> EmbeddedResources();
