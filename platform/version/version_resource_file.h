#pragma once
// The bytes of the version resource (VERSION 1) in the resources embedded in
// an executable file on disk.

#include <cstdint>
#include <vector>

// Empty when the file cannot be read, carries no resources or no VERSION 1.
std::vector<uint8_t> ReadVersionResource(const char* executablePath);
