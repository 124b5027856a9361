#pragma once
// A file written whole or not at all. Every write and the close are checked:
// on a full disk a buffered writer fails only when its last bytes go out,
// after it has reported success, and leaves an empty or cut file behind.

#include <span>
#include <string>

// Empty when every byte reached the file; else the reason, and the file,
// cut or empty, is removed.
std::string WriteWholeFile(const std::string& path, std::span<const char> bytes);
