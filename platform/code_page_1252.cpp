/*
 * Converts between single-byte texts and Unicode, using one table for 0x80 to 0x9F in both
 * directions and the unchanged value for the rest of the byte range.
 */
#include "platform/code_page_1252.h"

#include <array>

namespace {

// 0x80..0x9F are where code page 1252 differs from Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighControlRange[byte - 0x80];
  return byte;
}

char UnicodeToCp1252(char32_t unicode) {
  const bool sameAsLatin1 = unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF);
  if (sameAsLatin1) return static_cast<char>(unicode);
  // The index gives the byte back: 0x2122 stands at index 25, so it becomes 0x80 + 25 = 0x99.
  for (size_t i = 0; i < HighControlRange.size(); ++i)
    if (HighControlRange[i] == unicode) return static_cast<char>(0x80 + i);
  return '?';
}

std::string Utf16ToCp1252(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    result.push_back(UnicodeToCp1252(text[i]));
    const bool pairFollows = i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    // The high surrogate has already produced the '?' for the pair, so its low half is skipped; an
    // unpaired surrogate also gives one '?'.
    if (IsHighSurrogate(text[i]) && pairFollows) ++i;
  }
  return result;
}
