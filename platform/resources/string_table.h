#pragma once
// Strings of the string table: blocks of 16, block n + 1 holding the ids
// 16 n to 16 n + 15, each string a UTF-16 count and that many units.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/resources/resource_file.h"
#include "platform/win_types.h"

// The string in code page 1252; nullopt when it is missing, empty or its
// block is damaged.
std::optional<std::string> LoadStringResource(const ResourceFile& resources, uint16_t id);

// True when every string block holds its 16 strings within its bytes.
bool StringTableIntact(const ResourceFile& resources);

// Copies at most size - 1 characters of the string and a terminating zero
// into buffer; returns the number of characters copied, 0 when the string is
// missing (the buffer then holds the empty string) or size is not positive.
int LoadString(const ResourceFile& resources, UINT id, char* buffer, int size);
