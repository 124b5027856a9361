/*
 * Converts text between code page 1252 bytes and QString, one character at a time. A table serves
 * the 32 codes from 0x80 to 0x9F in both directions; outside that range a byte and its code point
 * are the same number.
 */
#include "platform/qt/cp1252_text.h"

#include <array>

namespace {

// 0x80..0x9F differ from Latin-1; the five unassigned bytes keep their C1
// code points so that every byte survives a round trip.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteOf(char32_t unicode) {
  const bool sameAsLatin1 = unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF);
  if (sameAsLatin1) return static_cast<char>(unicode);
  // The index found gives the byte back: U+20AC stands at index 0 and becomes 0x80, U+0178 at
  // index 31 and becomes 0x9F.
  for (size_t i = 0; i < HighControlRange.size(); ++i)
    if (HighControlRange[i] == unicode) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighControlRange[byte - 0x80];
  return byte;
}

QString FromCp1252(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) result.append(QChar(Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return result;
}

std::string ToCp1252(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  // Going through UCS-4 joins surrogate pairs, so a character beyond U+FFFF yields one '?' and not
  // two.
  for (const char32_t c : text.toUcs4()) result.push_back(ByteOf(c));
  return result;
}
