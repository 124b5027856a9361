/*
 * Converts text one character at a time, one byte to one QChar and back.
 */
#include "platform/qt/painting/cp1252_text.h"

#include "platform/code_page_1252.h"

QString FromCp1252(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) result.append(QChar(Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return result;
}

std::string ToCp1252(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so such a character becomes one '?', not two.
  for (const char32_t c : text.toUcs4()) result.push_back(UnicodeToCp1252(c));
  return result;
}
