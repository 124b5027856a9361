#pragma once
// The bytes of a named section of an ELF executable file, read from disk.
// Only the section headers and the section itself are read; every offset and
// size is checked against the file's length.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// nullopt when the file cannot be read, is no 64-bit little-endian ELF file,
// its section headers or names are damaged, or it has no such section with
// contents in the file.
std::optional<std::vector<uint8_t>> ReadElfSection(const std::string& path, std::string_view name);

// The program's .res as embedded in the executable file at path (for the
// running program, /proc/self/exe).
std::optional<std::vector<uint8_t>> ReadResourceSection(const std::string& executablePath);
