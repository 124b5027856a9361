#pragma once
// Resources hold their texts in UTF-16; the program works in code page 1252.

#include <string>
#include <string_view>

// Characters that code page 1252 cannot hold become '?', one for each
// character (a surrogate pair is one character).
std::string Utf16ToCp1252(std::u16string_view text);
