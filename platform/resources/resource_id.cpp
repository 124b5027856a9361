/*
 * Reads ids that are either ordinals or names, telling them apart by their first word, and
 * compares them within their own kind.
 */
#include "platform/resources/resource_id.h"

#include <algorithm>

#include "platform/code_page_1252.h"
#include "platform/resources/byte_reader.h"

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace

bool ResourceId::Matches(const ResourceId& other) const {
  if (IsNumber != other.IsNumber) return false;
  return IsNumber ? Number == other.Number : EqualIgnoringCase(Text, other.Text);
}

ResourceId ReadResourceId(ByteReader& reader) {
  constexpr uint16_t OrdinalMarker = 0xFFFF;
  // Looks ahead on a copy: when the first word is not the marker it already belongs to the name,
  // so the caller's reader must still stand before it.
  ByteReader probe = reader;
  if (probe.U16() == OrdinalMarker) {
    reader = probe;
    return ResourceId(reader.U16());
  }
  return ResourceId(Utf16ToCp1252(reader.Utf16z()));
}
