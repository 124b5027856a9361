#pragma once
// The program's texts are single-byte code page 1252; resources hold UTF-16
// and the screen works in Unicode.

#include <string>
#include <string_view>

// The Unicode character of one code page 1252 byte. The five unassigned bytes
// keep their C1 code points so that every byte survives a round trip.
char16_t Cp1252ToUnicode(unsigned char byte);
// The byte of one Unicode character; '?' for characters code page 1252 lacks.
char UnicodeToCp1252(char32_t unicode);
// One byte for each character (a surrogate pair is one character).
std::string Utf16ToCp1252(std::u16string_view text);
