#pragma once
// What a resource, a resource type, a window class or a dialog title is
// called in resource data: a 16-bit ordinal or a name.

#include <cstdint>
#include <string>
#include <utility>

class ByteReader;

class ResourceId {
 public:
  ResourceId(uint16_t ordinal) : IsNumber(true), Number(ordinal) {}
  ResourceId(const char* name) : Text(name) {}
  ResourceId(std::string name) : Text(std::move(name)) {}

  bool IsOrdinal() const { return IsNumber; }
  uint16_t Ordinal() const { return Number; }
  // Code page 1252; empty for an ordinal.
  const std::string& Name() const { return Text; }
  // Names match without regard to the case of ASCII letters, as resource
  // names are looked up; an ordinal never matches a name.
  bool Matches(const ResourceId& other) const;

  friend bool operator==(const ResourceId&, const ResourceId&) = default;

 private:
  bool IsNumber = false;
  uint16_t Number = 0;
  std::string Text;
};

// 0xFFFF and an ordinal, or a zero-terminated UTF-16 name. A leading zero
// gives the empty name, which dialog templates use for "none".
ResourceId ReadResourceId(ByteReader& reader);
